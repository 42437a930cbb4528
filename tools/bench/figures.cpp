/*
 * Reduces timing samples to a percentile, reads a memory figure of this very process from /proc,
 * and prints figures as name and value.
 */
#include "bench/figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

namespace bench {

double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // Nearest rank, without interpolation: the median of 4 samples is the 2nd smallest. The clamp
    // lets a fraction of 0 give the smallest.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

double Median(std::vector<double> samples) { return Percentile(std::move(samples), 0.5); }

double StatusMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Requiring the colon right after the name keeps "VmR" from matching "VmRSS".
        if (line.compare(0, field.size(), field) != 0 || line.size() <= field.size() || line[field.size()] != ':')
            continue;
        // "VmRSS:     12345 kB"
        return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return 0;
}

void Print(std::string_view name, double value) {
    std::printf("%.*s %.1f\n", static_cast<int>(name.size()), name.data(), value);
    std::fflush(stdout);
}

}  // namespace bench
