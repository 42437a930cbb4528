// The compliance layer's own singleton bases and time conversion. They behave as the game's bases do (an
// object of the runtime, made on first use; a persistent one lives under the top layer, which outlives
// scenes), but the layer keeps its own names for them and counts time on the device's local clock.
#pragma once

#include <cstdint>

#include "foundation/singleton/singleton.h"
#include "services/local_time.h"

namespace services::Vantrel {

template <class T>
using Singleton = ::Singleton<T>;

template <class T>
using SingletonMono = ::SingletonMono<T>;

namespace TimeTool {

/// 1970-01-01 00:00 as the device's local time, plus `stamp` seconds (milliseconds when `isMinSeconds`).
LocalTime StampToDatetime(std::int64_t stamp, bool isMinSeconds = false);

}  // namespace TimeTool

}  // namespace services::Vantrel
