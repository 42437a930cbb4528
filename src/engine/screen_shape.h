// The shape of the screen the game is shown on, in pixels, as the window last saw it. The game starts
// at the design size; a game with no window keeps it.
#pragma once

namespace engine {

struct ScreenShape {
    double width = 540;
    double height = 960;
};

}  // namespace engine
