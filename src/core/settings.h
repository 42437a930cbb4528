// The game reads the player's settings file as the foundation parses it: one definition for the app,
// the boot and every feature that needs an address.
#pragma once

#include "foundation/settings.h"

namespace core {

using Settings = foundation::Settings;

}  // namespace core
