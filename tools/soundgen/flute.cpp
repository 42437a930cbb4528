// Flute (dizi, xiao, xun): a few harmonics, breath noise that follows the pitch, and a vibrato that
// only sets in once the note has settled, as a player's does.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "soundgen/dsp.h"
#include "soundgen/instrument.h"
#include "soundgen/rng.h"

namespace soundgen {

namespace {

constexpr double kVibratoDelay = 0.12;
constexpr double kVibratoRise = 0.25;
constexpr std::size_t kRetuneFrames = 16;
constexpr double kChiffSeconds = 0.035;  // the puff of air before the tone speaks
// A dark flute is nearly a pure tone; a bright one has the reedy upper harmonics of a dizi's membrane.
constexpr std::array<double, 8> kDarkHarmonics = {1.0, 0.12, 0.05, 0.015, 0.005, 0.0, 0.0, 0.0};
constexpr std::array<double, 8> kBrightHarmonics = {1.0, 0.42, 0.26, 0.12, 0.07, 0.045, 0.03, 0.02};

}  // namespace

std::vector<float> RenderFlute(const Note& note) {
    const double attack = note.Param("attack");
    const double release = note.Param("release");
    const double vibrato = note.Param("vib");
    const double rate = note.Param("rate");
    const double breath = note.Param("breath");
    const double bright = note.Param("bright");
    const std::size_t frames = SecondsToFrames(note.length + release);

    std::array<double, kDarkHarmonics.size()> harmonics{};
    for (std::size_t k = 0; k < harmonics.size(); ++k)
        harmonics[k] = kDarkHarmonics[k] + bright * (kBrightHarmonics[k] - kDarkHarmonics[k]);
    double harmonicSum = 0.0;
    for (const double h : harmonics) harmonicSum += h;

    Rng rng(note.seed);
    Svf breathFilter, chiffFilter;
    chiffFilter.Set(std::min(9000.0, note.hz * 6.0), 0.8);
    OnePoleLowpass drift, airTone;
    airTone.Set(std::min(6000.0, note.hz * 5.0));
    drift.Set(3.0);
    const double vibratoPhase = rng.Uniform() * kTwoPi;

    std::vector<float> out(frames);
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double wobble =
            vibrato * SmoothStep((t - kVibratoDelay) / kVibratoRise) * std::sin(kTwoPi * rate * t + vibratoPhase);
        const double wander = 0.06 * drift.Process(rng.Bipolar());  // a breath is never perfectly steady
        const double hz = note.HzAt(t) * std::exp2((wobble + wander) / 12.0);
        phase += kTwoPi * hz / kSampleRate;
        if (phase > kTwoPi) phase -= kTwoPi;

        // sin(k x) by the recurrence sin(k x) = 2 cos(x) sin((k-1) x) - sin((k-2) x): two calls, not eight.
        const double twiceCos = 2.0 * std::cos(phase);
        double current = std::sin(phase), previous = 0.0, tone = 0.0;
        for (std::size_t k = 0; k < harmonics.size(); ++k) {
            if (hz * static_cast<double>(k + 1) > 0.45 * kSampleRate) break;
            tone += harmonics[k] * current;
            const double next = twiceCos * current - previous;
            previous = current;
            current = next;
        }
        tone /= harmonicSum;

        if (i % kRetuneFrames == 0) breathFilter.Set(hz * 2.0, 1.2);
        const double noise = rng.Bipolar();
        const double air = breath * 0.6 * airTone.Process(breathFilter.Process(noise).band);
        const double chiff = breath * 0.9 * chiffFilter.Process(noise).band * std::exp(-t / kChiffSeconds);

        const double envelope = AttackHoldRelease(t, attack, note.length, release);
        // The breath leads the tone a little, so the tone's envelope trails the air's.
        const double toneEnvelope = AttackHoldRelease(t, attack * 1.4, note.length, release);
        out[i] = static_cast<float>(toneEnvelope * tone + envelope * air + chiff * SmoothStep(t / 0.004));
    }
    return out;
}

}  // namespace soundgen
