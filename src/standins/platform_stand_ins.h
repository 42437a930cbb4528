// The local stand-ins of the outside services that the platform layer uses: videos, analytics, the
// share sheet and, when the settings name no address, the compliance service on a loopback port.
#pragma once

#include "foundation/settings.h"

namespace engine {
class Runtime;
}

namespace standins {

/// Installs them on a runtime before the game boots; they live as long as the runtime.
void InstallPlatformStandIns(engine::Runtime& runtime, const foundation::Settings& settings);

}  // namespace standins
