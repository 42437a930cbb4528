// Whole careful lives with no window, in one process: the time of a life, the memory that stays behind
// across many lives, and the time the rules of a year turn take late in the game.
#pragma once

#include <cstdint>

namespace bench {

struct HeadlessPlan {
    int lives = 200;
    /// Resident memory is read after this life and after the last.
    int growthFrom = 20;
    /// Lives played after the last, with every year turn timed.
    int lateLives = 3;
    std::uint64_t seed = 20270301;
};

struct HeadlessFigures {
    double lifeMs = 0;
    double rssGrowthMb = 0;
    double yearTurnP99Us = 0;
};

HeadlessFigures PlayHeadless(const HeadlessPlan& plan);

}  // namespace bench
