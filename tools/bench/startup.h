// Start-up from outside: child processes timed from their start to their first frame and, for the
// game, to a menu that a player can use, and the game's processor use while its menu stands still.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Programs {
    std::string bench;       ///< this program, which also shows the bare window
    std::string lifeledger;  ///< the game
};

/// The environment that every timed child gets: the software renderer, no sound card.
std::vector<std::string> ChildEnvironment();

/// Median milliseconds from the start to the first frame of a window that shows one Chinese label.
double BareWindowMs(const Programs& programs, int runs);

struct GameStart {
    double firstFrameMs = 0;
    double menuReadyMs = 0;
    double idleCpuPercent = 0;
};

/// The game started on a prepared save: once to settle its folder, then `runs` more times, each timed
/// to its first frame and its usable menu, after which the menu stands still for `idleSeconds` while
/// the port earns. Medians of the runs.
GameStart TimeGameStarts(const Programs& programs, int runs, double idleSeconds);

}  // namespace bench
