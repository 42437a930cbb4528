// Start-up marks for timing the game from outside: with LL_STARTUP_MARKS set in the environment, the game
// prints "first_frame" on standard output once its window has drawn a frame, and "menu_ready" once a
// drawn frame shows a menu that a player can use. Each is a line of its own, written at once.
#pragma once

class QQuickWindow;

namespace engine {
class Runtime;
}

namespace app {

/// Does nothing unless LL_STARTUP_MARKS is set.
void WatchStartup(QQuickWindow& window, engine::Runtime& runtime);

}  // namespace app
