// The device's own local time, which the analytics properties and the compliance layer use (unlike the
// rules of the game, which keep China time).
#pragma once

#include <chrono>
#include <string>

#include "engine/clock.h"

namespace services {

/// A wall-clock time of the device's time zone, to the second.
using LocalTime = std::chrono::local_time<std::chrono::seconds>;

LocalTime ToLocal(engine::WallTime utc);
/// The device's local time now, by the runtime's clock.
LocalTime LocalNow();
/// "yyyy-MM-dd HH:mm:ss".
std::string FormatLocal(LocalTime time);

}  // namespace services
