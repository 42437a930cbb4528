// The port that needs the window: a picture of what it shows.
#pragma once

#include <functional>
#include <memory>

#include "engine/ports/platform.h"

class QQuickWindow;

namespace window {

/// Grabs the window into a PNG file and calls back on a later frame. With no window it reports failure.
std::unique_ptr<engine::ScreenCapture> MakeWindowCapture(std::function<QQuickWindow*()> window);

}  // namespace window
