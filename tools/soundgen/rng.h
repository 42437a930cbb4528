// A small deterministic generator, so that a recipe renders the same bytes on every machine and run.
#pragma once

#include <cstdint>

namespace soundgen {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next() {
        // splitmix64: tiny, fast and good enough for noise and small variations.
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    /// Uniform in [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    /// Uniform in [-1, 1).
    double Bipolar() { return Uniform() * 2.0 - 1.0; }
    double Range(double low, double high) { return low + (high - low) * Uniform(); }

private:
    std::uint64_t m_state;
};

/// Mixes a name into a seed, so that every clip and note gets its own stream.
inline std::uint64_t HashName(const char* text, std::uint64_t seed = 1469598103934665603ull) {
    for (; *text; ++text) seed = (seed ^ static_cast<unsigned char>(*text)) * 1099511628211ull;
    return seed;
}

}  // namespace soundgen
