#include "engine/random.h"

namespace engine {
namespace {

// The standard distributions differ between libraries; these are written out so a seed gives the
// same life everywhere.
std::uint64_t Below(std::mt19937_64& engine, std::uint64_t bound) {
    // Rejection sampling keeps the draw unbiased.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t value = engine();
    while (value >= limit) value = engine();
    return value % bound;
}

}  // namespace

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(m_engine, span)));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1, so both 0 and 1 can come out.
    const auto bits = static_cast<std::uint32_t>(m_engine() >> 40);
    return static_cast<float>(bits) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

double Random::Unit() { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }

}  // namespace engine
