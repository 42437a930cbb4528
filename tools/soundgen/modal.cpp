/*
 * Builds struck sounds by adding decaying sines and a short burst of filtered noise into a buffer
 * the caller has sized. AddModes renders the ringing body and AddStrike the contact noise; both
 * add to what is there, so they can be called in either order on one buffer. Neither makes the
 * buffer longer, so its size cuts off any tail. Only the strike draws random numbers, one per
 * frame, which moves on the generator that the caller shares with it.
 */
#include "soundgen/modal.h"

#include <algorithm>
#include <cmath>

#include "soundgen/rng.h"

namespace soundgen {

void AddModes(std::vector<float>& out, const Note& note, double hz, const ModalShape& shape, double gain) {
    const std::size_t frames = out.size();
    const bool steady =
        shape.bendSemitones == 0.0 && shape.startSemitones == 0.0 && note.slide == 0.0 && note.glide == 0.0;
    for (std::size_t p = 0; p < shape.partials.size(); ++p) {
        const Partial& partial = shape.partials[p];
        // Partials near or above half the sample rate would fold back as false tones, so they are
        // left out.
        if (hz * partial.ratio > 0.45 * kSampleRate) continue;
        const double perSample = DecayPerSample(partial.seconds);
        // Later partials swell in more slowly: with 13 partials and a bloom of 0.12, the first has
        // no swell, the seventh takes 0.06 s and the last 0.12 s.
        const double bloomSeconds =
            shape.bloom * static_cast<double>(p) / std::max<std::size_t>(1, shape.partials.size() - 1);
        const int twins = shape.beat > 0.0 ? 2 : 1;
        for (int twin = 0; twin < twins; ++twin) {
            const double ratio = partial.ratio * (1.0 + shape.beat * twin * (1.0 + 0.37 * static_cast<double>(p)));
            // Sharing the level between the twins keeps their peak sum at the partial's own level.
            const double level = gain * partial.amp / twins;
            double amplitude = level;
            if (steady) {
                // A fixed pitch turns a unit phasor: far cheaper than a sine per sample.
                const double step = kTwoPi * hz * ratio / kSampleRate;
                const double c = std::cos(step), s = std::sin(step);
                // The phasor starts at angle 0, so the imaginary part, used as the sine, begins at
                // zero without a click.
                double re = 1.0, im = 0.0;
                for (std::size_t i = 0; i < frames; ++i) {
                    const double t = static_cast<double>(i) / kSampleRate;
                    double envelope = t < shape.attack ? SmoothStep(t / shape.attack) : 1.0;
                    if (bloomSeconds > 0.0) envelope *= 0.35 + 0.65 * SmoothStep(t / bloomSeconds);
                    out[i] += static_cast<float>(amplitude * envelope * im);
                    const double nextRe = re * c - im * s;
                    im = re * s + im * c;
                    re = nextRe;
                    amplitude *= perSample;
                    if (amplitude < level * 1e-4) break;
                }
                continue;
            }
            double phase = 0.0;
            for (std::size_t i = 0; i < frames; ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                double bend = 0.0;
                if (shape.bendSemitones != 0.0 || shape.startSemitones != 0.0) {
                    const double settled = std::exp(-t / shape.bendSeconds);
                    bend = shape.startSemitones * settled + shape.bendSemitones * (1.0 - settled);
                }
                // Uses the note's pitch only as a ratio to its base, so a mode at another hz, such
                // as a scattered coin, makes the same relative glide.
                const double now = note.HzAt(t) / std::max(1.0, note.hz) * hz * std::exp2(bend / 12.0) * ratio;
                // Adding up small steps keeps the sine continuous while the frequency moves.
                phase += kTwoPi * now / kSampleRate;
                double envelope = SmoothStep(t / shape.attack);
                if (bloomSeconds > 0.0) envelope *= 0.35 + 0.65 * SmoothStep(t / bloomSeconds);
                out[i] += static_cast<float>(amplitude * envelope * std::sin(phase));
                amplitude *= perSample;
                if (amplitude < level * 1e-4) break;
            }
        }
    }
}

void AddStrike(std::vector<float>& out, Rng& rng, double centreHz, double q, double seconds, double gain) {
    Svf filter;
    filter.Set(centreHz, q);
    // Six time constants bring the noise down to about 0.25 percent, where stopping is not heard.
    const std::size_t frames = std::min(out.size(), SecondsToFrames(seconds * 6.0));
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double envelope = SmoothStep(t / 0.0004) * std::exp(-t / seconds);
        out[i] += static_cast<float>(gain * envelope * filter.Process(rng.Bipolar()).band);
    }
}

}  // namespace soundgen
