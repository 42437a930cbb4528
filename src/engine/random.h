// The game's uniform generator. A seed replays a run; motion draws from a generator of its own so
// that animations never shift the rules' sequence.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : m_engine(seed) {}

    void Seed(std::uint64_t seed) { m_engine.seed(seed); }

    /// A whole number in [min, max): the upper bound is excluded. An empty range gives min.
    int Range(int min, int max);
    /// A fraction in [min, max]: both bounds included. Reversed bounds are allowed.
    float Range(float min, float max);
    /// A fraction in [0, 1].
    float Value();
    /// A fraction in [0, 1) of double precision, for weighted picks over large totals.
    double Unit();

private:
    std::mt19937_64 m_engine;
};

}  // namespace engine
