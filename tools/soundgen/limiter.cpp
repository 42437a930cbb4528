#include "soundgen/limiter.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "soundgen/dsp.h"

namespace soundgen {

namespace {

constexpr std::size_t kLookAheadFrames = 64;  // 1.5 ms: the gain is down before the peak arrives
constexpr double kReleaseSeconds = 0.06;

}  // namespace

void LimitPeaks(Stereo& mix, double depthDb, bool circular) {
    const std::size_t frames = mix.Frames();
    if (frames == 0 || depthDb <= 0.0) return;
    std::vector<double> need(frames);
    double peak = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        need[i] = std::max(std::abs(mix.left[i]), std::abs(mix.right[i]));
        peak = std::max(peak, need[i]);
    }
    const double ceiling = peak * std::pow(10.0, -depthDb / 20.0);
    for (double& x : need) x = x > ceiling ? ceiling / x : 1.0;

    const auto n = static_cast<long>(frames);
    const auto reach = static_cast<long>(kLookAheadFrames);
    auto at = [&](const std::vector<double>& v, long i) {
        if (circular) return v[static_cast<std::size_t>(((i % n) + n) % n)];
        return v[static_cast<std::size_t>(std::clamp(i, 0L, n - 1))];
    };
    // The least gain needed anywhere within reach, then averaged over the same reach: every frame's
    // gain is then no more than its own need, and it changes in smooth ramps.
    std::vector<double> least(frames);
    std::deque<long> window;  // positions whose need may still be the least, rising in need
    for (long j = -2 * reach; j < n; ++j) {
        const long entering = j + reach;
        while (!window.empty() && at(need, window.back()) >= at(need, entering)) window.pop_back();
        window.push_back(entering);
        if (window.front() < j - reach) window.pop_front();
        if (j >= 0) least[static_cast<std::size_t>(j)] = at(need, window.front());
    }
    std::vector<double> gain(frames);
    double sum = 0.0;
    for (long k = -reach; k <= reach; ++k) sum += at(least, k);
    const auto width = static_cast<double>(2 * reach + 1);
    for (long i = 0; i < n; ++i) {
        gain[static_cast<std::size_t>(i)] = sum / width;
        sum += at(least, i + reach + 1) - at(least, i - reach);
    }
    // Recover slowly; a loop runs the recovery round twice so that its start continues its end.
    const double recover = 1.0 - std::exp(-1.0 / (kReleaseSeconds * kSampleRate));
    double level = 1.0;
    const int rounds = circular ? 2 : 1;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < frames; ++i) {
            level = std::min(gain[i], level + (1.0 - level) * recover);
            if (round + 1 == rounds) {
                mix.left[i] = static_cast<float>(mix.left[i] * level);
                mix.right[i] = static_cast<float>(mix.right[i] * level);
            }
        }
    }
}

}  // namespace soundgen
