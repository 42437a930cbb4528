// Figures from samples, the process's memory, and the "name value" lines that bench prints.
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace bench {

/// The sample at `fraction` (0.99 for the 99th percentile) by nearest rank; 0 for no samples.
double Percentile(std::vector<double> samples, double fraction);
double Median(std::vector<double> samples);

/// A field of this process's /proc status in MiB: "VmRSS" now, "VmHWM" at its peak.
double StatusMb(std::string_view field);

/// One line of the report, written at once.
void Print(std::string_view name, double value);

using Clock = std::chrono::steady_clock;
inline double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace bench
