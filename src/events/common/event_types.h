// The shared enumerations that the life events use, under their short names.
#pragma once

#include "core/shared_enums.h"
#include "foundation/save/save_enums.h"

namespace events {

using core::BBCState;
using core::Drama_Season;
using core::MoodState;

}  // namespace events
