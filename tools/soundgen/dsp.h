// Small signal-processing parts shared by the instruments.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

inline std::size_t SecondsToFrames(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

/// 0 → 0, 1 → 1, with zero slope at both ends.
inline double SmoothStep(double x) {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return x * x * (3.0 - 2.0 * x);
}

/// Gain factor that falls by 60 dB in `seconds`, for one sample.
inline double DecayPerSample(double seconds) { return std::pow(0.001, 1.0 / (seconds * kSampleRate)); }

/// Rise over `attack`, hold until `hold`, fall over `release`: the usual note envelope, free of clicks.
double AttackHoldRelease(double t, double attack, double hold, double release);

/// Fades the first and last frames of a buffer in and out with half a cosine.
void FadeEdges(std::vector<float>& samples, double fadeInSeconds, double fadeOutSeconds);

/// A state-variable filter (trapezoidal form): stays stable while its frequency moves every sample.
class Svf {
public:
    void Set(double hz, double q);
    struct Outputs {
        double low, band, high;
    };
    Outputs Process(double x);

private:
    double m_a1 = 0, m_a2 = 0, m_a3 = 0, m_k = 1;
    double m_ic1 = 0, m_ic2 = 0;
};

class OnePoleLowpass {
public:
    void Set(double hz) { m_a = 1.0 - std::exp(-kTwoPi * hz / kSampleRate); }
    double Process(double x) { return m_z += m_a * (x - m_z); }

private:
    double m_a = 1, m_z = 0;
};

/// Removes the slow drift that a plucked string or noise burst can leave.
class DcBlocker {
public:
    double Process(double x) {
        const double y = x - m_x1 + 0.995 * m_y1;
        m_x1 = x;
        m_y1 = y;
        return y;
    }

private:
    double m_x1 = 0, m_y1 = 0;
};

/// A decaying sine, the building block of struck wood and metal. The phase runs on with a moving
/// frequency so that pitch glides stay smooth.
struct Partial {
    double ratio;    // of the note's frequency
    double amp;      // relative level
    double seconds;  // time to fall by 60 dB
};

}  // namespace soundgen
