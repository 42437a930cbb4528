// Whole lives played in the offscreen window by real clicks: each tap is timed from the click to the
// frame that shows what it did, and the process's peak memory is read after the last life.
#pragma once

#include <cstdint>

namespace bench {

/// Plays `lives` careful lives and prints tap_p99_ms and rss_mb; non-zero when a life failed.
int PlayWindowLives(int argc, char** argv, int lives, std::uint64_t seed);

}  // namespace bench
