#include "engine/scrambled.h"

#include <atomic>
#include <chrono>

namespace engine::detail {

std::uint64_t NextScrambleKey() {
    // splitmix64 over a counter seeded from the clock: keys differ per value and per run.
    static std::atomic<std::uint64_t> state{
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace engine::detail
