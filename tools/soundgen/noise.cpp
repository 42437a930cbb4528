// Noise textures: a filtered swish (pages, wind, cloth, fire) and a stream of bubbles (pouring, boiling).
#include <algorithm>
#include <cmath>
#include <vector>

#include "soundgen/dsp.h"
#include "soundgen/instrument.h"
#include "soundgen/rng.h"

namespace soundgen {

namespace {

constexpr double kPopHz = 2800.0;
// The swish filter takes a new centre on every eighth frame. Frame 0 is one of them, so the filter
// is tuned before it processes its first sample.
constexpr std::size_t kRetuneFrames = 8;
constexpr double kGustHz = 1.0;  // the slow wander that a flutter follows, relative to its rate

/// Swell: up over the first `rise` of the length, then down to silence at its end.
double Swell(double t, double length, double rise) {
    // The two 0.002 floors keep the divisions finite when `rise` is 0 or 1. With length 2 and rise
    // 0.25 the swell peaks at 0.5 s and falls over the other 1.5 s.
    const double peak = std::max(0.002, rise * length);
    if (t < peak) return SmoothStep(t / peak);
    return 1.0 - SmoothStep((t - peak) / std::max(0.002, length - peak));
}

}  // namespace

std::vector<float> RenderSwish(const Note& note) {
    // A `to` of zero means no sweep: the centre starts and ends at the note's own pitch.
    const double endHz = note.Param("to") > 0.0 ? note.Param("to") : note.hz;
    const double q = note.Param("q");
    const double rise = note.Param("rise");
    const double flutter = note.Param("flutter");
    const double rate = note.Param("rate");
    const double grain = note.Param("grain");
    const double low = note.Param("low");
    const std::size_t frames = SecondsToFrames(note.length);

    Rng rng(note.seed);
    Svf filter, popFilter;
    popFilter.Set(kPopHz, 0.7);
    OnePoleLowpass gust;
    gust.Set(rate * kGustHz);
    // A lowpass far below the sample rate leaves little of the noise, roughly by the square root
    // of cutoff over rate. This factor undoes that, so the wander spans a similar range at slow
    // and fast rates.
    const double gustScale = std::sqrt(kSampleRate / (rate * kGustHz)) * 0.35;

    std::vector<float> out(frames);
    double popLevel = 0.0, popDecay = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double along = SmoothStep(t / note.length);
        // The sweep is geometric, so it moves evenly in pitch: from 400 to 1600 Hz, the point
        // where `along` is 0.5 lies at 800 Hz, not 1000.
        const double centre = note.hz * std::pow(endHz / note.hz, along) * std::exp2(note.PitchOffset(t) / 12.0);
        if (i % kRetuneFrames == 0) filter.Set(centre, q);
        const Svf::Outputs filtered = filter.Process(rng.Bipolar());
        double sample = ((1.0 - low) * filtered.band / std::sqrt(q) + low * filtered.low * 0.5);

        if (flutter > 0.0) {
            // The clamp keeps the gain below between 1 - flutter and 1: a flutter of 0.6 dips to
            // 0.4 at the deepest and never boosts.
            const double wander = std::clamp(gust.Process(rng.Bipolar()) * gustScale, -1.0, 1.0);
            sample *= 1.0 - flutter * 0.5 * (1.0 + wander);
        }
        // This chance per frame averages `grain` pops a second. There is one level and one decay,
        // so a new pop replaces one that is still fading.
        if (grain > 0.0 && rng.Uniform() < grain / kSampleRate) {
            // Squaring the draw makes quiet pops more common: a draw of 0.5 gives 0.4 where a draw
            // of 1 would give 1.6.
            popLevel = std::pow(rng.Uniform(), 2.0) * 1.6;
            popDecay = DecayPerSample(rng.Range(0.002, 0.012));
        }
        if (popLevel > 1e-4) {
            sample += popLevel * popFilter.Process(rng.Bipolar()).high;
            popLevel *= popDecay;
        }
        out[i] = static_cast<float>(sample * Swell(t, note.length, rise));
    }
    return out;
}

std::vector<float> RenderBubbles(const Note& note) {
    const int count = static_cast<int>(note.Param("count"));
    const double spread = note.Param("spread");
    const double rise = note.Param("rise");
    const double size = note.Param("size");
    // A lean of 0 spreads the starts evenly. A lean of 1 gives exponent 0.5 and crowds them late,
    // so a draw of 0.25 starts halfway through; a lean of -1 gives 2 and puts it at a sixteenth.
    const double exponent = std::exp2(-note.Param("lean"));
    Rng rng(note.seed);

    // Room for a bubble that starts at the very end: `tau` is capped at 1.5 sizes below and rings
    // for six of them. Keep the three places in step.
    const double longest = size * 1.5 * 6.0;
    std::vector<float> out(SecondsToFrames(note.length + longest));
    for (int k = 0; k < count; ++k) {
        const double start = note.length * std::pow(rng.Uniform(), exponent);
        const double hz = note.HzAt(start) * std::exp2(rng.Range(-spread, spread) / 12.0);
        // Bigger bubbles sing lower and ring longer.
        const double tau = std::min(size * 1.5, size * rng.Range(0.6, 1.4) * std::sqrt(note.hz / hz));
        // The envelope is read once, at the bubble's start. It thins out bubbles near the end
        // without cutting into the ring of those already sounding.
        const double level =
            rng.Range(0.3, 1.0) * AttackHoldRelease(start, 0.04, note.length * 0.85, note.length * 0.15);
        const std::size_t offset = SecondsToFrames(start);
        // After six time constants the decay is at e^-6, about 0.25 percent, so the tail can stop
        // there.
        const std::size_t frames = std::min(out.size() - offset, SecondsToFrames(tau * 6.0));
        // Phase is summed frame by frame because the frequency changes: with a rise of 0.1 it has
        // reached 1.1 times `hz` after one `tau`.
        double phase = 0.0;
        for (std::size_t i = 0; i < frames; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            // A bubble's pitch climbs as it shrinks towards the surface.
            phase += kTwoPi * hz * (1.0 + rise * t / tau) / kSampleRate;
            const double envelope = SmoothStep(t / 0.0015) * std::exp(-t / tau);
            out[offset + i] += static_cast<float>(level * envelope * std::sin(phase));
        }
    }
    return out;
}

}  // namespace soundgen
