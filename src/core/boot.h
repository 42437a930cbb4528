// Starts the game on a runtime: registers the scenes, keeps the settings for everyone, and loads the
// first scene. The window and the test fixture both start the game this way.
#pragma once

#include "core/settings.h"

namespace engine {
class Runtime;
}

namespace core {

/// The first scene becomes current at the end of the runtime's next frame.
void Boot(engine::Runtime& runtime, const Settings& settings);

/// The settings of the running game (empty ones before Boot).
const Settings& CurrentSettings();

/// Scene names.
inline constexpr const char* kMainScene = "Main";
inline constexpr const char* kGameScene = "Game";

}  // namespace core
