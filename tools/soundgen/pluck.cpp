// Plucked string (guzheng, pipa): a Karplus–Strong loop, a noise burst shaped by where the string is
// plucked, a fractional delay that lets the pitch bend, and a little wooden body.
#include <algorithm>
#include <cmath>
#include <vector>

#include "soundgen/dsp.h"
#include "soundgen/instrument.h"
#include "soundgen/rng.h"

namespace soundgen {

namespace {

constexpr double kDampSeconds = 0.09;  // how long the finger takes to stop the string
constexpr double kAttackSeconds = 0.0015;
constexpr double kTwangSeconds = 0.04;  // a freshly plucked string starts a touch sharp
constexpr double kHighestHz = kSampleRate / 6.0;
constexpr std::size_t kRetuneFrames = 8;
constexpr double kBodyLowHz = 190.0;
constexpr double kBodyHighHz = 540.0;

/// Four-point Hermite interpolation into a ring buffer; position may wrap.
double ReadHermite(const std::vector<double>& ring, double position) {
    const auto size = static_cast<long>(ring.size());
    const double floorPosition = std::floor(position);
    const double frac = position - floorPosition;
    long i = static_cast<long>(floorPosition) % size;
    if (i < 0) i += size;
    auto at = [&](long k) { return ring[static_cast<std::size_t>(((i + k) % size + size) % size)]; };
    const double x0 = at(-1), x1 = at(0), x2 = at(1), x3 = at(2);
    const double c1 = 0.5 * (x2 - x0);
    const double c2 = x0 - 2.5 * x1 + 2.0 * x2 - 0.5 * x3;
    const double c3 = 0.5 * (x3 - x0) + 1.5 * (x1 - x2);
    return ((c3 * frac + c2) * frac + c1) * frac + x1;
}

std::vector<double> Excitation(const Note& note, double period, double bright) {
    Rng rng(note.seed);
    const auto length = static_cast<std::size_t>(std::ceil(period));
    OnePoleLowpass tone;
    tone.Set(std::min(0.45 * kSampleRate, note.hz * (1.5 + 24.0 * bright * bright)));
    std::vector<double> burst(length);
    for (double& x : burst) x = tone.Process(rng.Bipolar());
    // Plucking at a fraction of the string cancels the harmonics that have a node there.
    const auto offset = std::max<std::size_t>(1, static_cast<std::size_t>(note.Param("pos") * period));
    std::vector<double> shaped(length);
    for (std::size_t i = 0; i < length; ++i) shaped[i] = burst[i] - (i >= offset ? burst[i - offset] : 0.0);
    double peak = 1e-9;
    for (const double x : shaped) peak = std::max(peak, std::abs(x));
    for (double& x : shaped) x /= peak;
    return shaped;
}

}  // namespace

std::vector<float> RenderPluck(const Note& note) {
    const double bright = note.Param("bright");
    const double decay = note.Param("decay");
    const double body = note.Param("body");
    const double twang = note.Param("twang");
    const double sounding = note.length + note.Param("ring");
    const double hz = std::min(note.hz, kHighestHz);
    const std::size_t frames = SecondsToFrames(sounding + kDampSeconds);

    const double lowest = std::min({0.0, note.slide, note.glide, note.slide + note.glide});
    const double longestPeriod = kSampleRate / (hz * std::exp2(lowest / 12.0));
    std::vector<double> ring(static_cast<std::size_t>(std::ceil(longestPeriod)) + 8, 0.0);

    // The loss filter mixes each sample with the one before: 0.5 is the classic soft string, lower is brighter.
    const double older = 0.5 - 0.42 * bright;
    const std::vector<double> excitation = Excitation(note, kSampleRate / hz, bright);

    Svf bodyLow, bodyHigh;
    bodyLow.Set(kBodyLowHz, 2.5);
    bodyHigh.Set(kBodyHighHz, 3.0);
    DcBlocker dc;

    std::vector<float> out(frames);
    double previousRead = 0.0;
    const bool bends = note.slide != 0.0 || note.glide != 0.0 || twang != 0.0;
    double period = kSampleRate / hz;
    double loss = std::pow(0.001, 1.0 / (decay * hz));
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Pitch moves slowly next to the sample rate: retuning every few samples is plenty.
        if (bends && i % kRetuneFrames == 0) {
            const double offset = note.PitchOffset(t) + twang * std::exp(-t / kTwangSeconds);
            const double now = std::min(kHighestHz, hz * std::exp2(offset / 12.0));
            period = kSampleRate / now;
            loss = std::pow(0.001, 1.0 / (decay * now));
        }
        const double read = ReadHermite(ring, static_cast<double>(i) - (period - older));
        const double filtered = (1.0 - older) * read + older * previousRead;
        previousRead = read;
        const double y = (i < excitation.size() ? excitation[i] : 0.0) + loss * filtered;
        ring[i % ring.size()] = y;

        double sample = y;
        if (body > 0.0) sample += body * (bodyLow.Process(y).band / 2.5 + 0.6 * bodyHigh.Process(y).band / 3.0);
        sample = dc.Process(sample);
        out[i] = static_cast<float>(sample * AttackHoldRelease(t, kAttackSeconds, sounding, kDampSeconds));
    }
    return out;
}

}  // namespace soundgen
