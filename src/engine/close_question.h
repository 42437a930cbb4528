// What the game says when the player closes the window (not when the process is told to stop): a
// game in the middle of something it would lose may ask first. A runtime singleton, so that the window
// asks it without knowing the game.
#pragma once

#include <functional>

namespace engine {

struct CloseQuestion {
    /// True lets the window close now. False keeps it open: the game has put its question to the
    /// player, and quits the runtime on a yes. Empty while there is nothing to lose.
    std::function<bool()> mayClose;

    bool MayClose() const { return !mayClose || mayClose(); }
};

}  // namespace engine
