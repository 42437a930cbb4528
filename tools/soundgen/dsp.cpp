/*
 * Gives the instruments their gain curves and a resonant filter. The curves keep no state, while
 * the filter carries two values from one Process call to the next, so samples must go through it
 * in order.
 */
#include "soundgen/dsp.h"

#include <algorithm>

namespace soundgen {

double AttackHoldRelease(double t, double attack, double hold, double release) {
    if (t < 0.0) return 0.0;
    // A zero attack opens at full level without dividing. The release multiplies whatever the
    // attack has reached, so a note shorter than its attack still falls smoothly.
    double level = attack > 0.0 ? SmoothStep(t / attack) : 1.0;
    if (t > hold) level *= release > 0.0 ? 1.0 - SmoothStep((t - hold) / release) : 0.0;
    return level;
}

void FadeEdges(std::vector<float>& samples, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t size = samples.size();
    const std::size_t in = std::min(size, SecondsToFrames(fadeInSeconds));
    const std::size_t out = std::min(size, SecondsToFrames(fadeOutSeconds));
    for (std::size_t i = 0; i < in; ++i)
        samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / in));
    for (std::size_t i = 0; i < out; ++i)
        samples[size - 1 - i] *=
            static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / out));
}

void Svf::Set(double hz, double q) {
    // tan runs off to infinity at half the sample rate; the clamp stops short of it, at 19845 Hz.
    const double clamped = std::clamp(hz, 10.0, 0.45 * kSampleRate);
    const double g = std::tan(std::numbers::pi * clamped / kSampleRate);
    m_k = 1.0 / q;
    m_a1 = 1.0 / (1.0 + g * (g + m_k));
    m_a2 = g * m_a1;
    m_a3 = g * m_a2;
}

Svf::Outputs Svf::Process(double x) {
    const double v3 = x - m_ic2;
    const double v1 = m_a1 * m_ic1 + m_a2 * v3;
    const double v2 = m_ic2 + m_a2 * m_ic1 + m_a3 * v3;
    m_ic1 = 2.0 * v1 - m_ic1;
    m_ic2 = 2.0 * v2 - m_ic2;
    return {v2, v1, x - m_k * v1 - v2};
}

}  // namespace soundgen
