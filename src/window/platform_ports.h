// The ports that need the window's desktop: a picture of what it shows, and the screen kept awake.
#pragma once

#include <functional>
#include <memory>

#include "engine/ports/platform.h"

class QQuickWindow;

namespace window {

/// Grabs the window into a PNG file and calls back on a later frame. With no window it reports failure.
std::unique_ptr<engine::ScreenCapture> MakeWindowCapture(std::function<QQuickWindow*()> window);
/// Asks the desktop session's screen saver to hold off while the game runs. A machine with no session
/// bus or no screen saver keeps its own habits; the game runs on.
std::unique_ptr<engine::ScreenAwake> MakeDesktopScreenAwake();

}  // namespace window
