// When the daily reset is due. The one-second watcher asks this every second with the stamp of the
// last reset and China time now; the reset falls at 05:00 China time, once a day.
#pragma once

#include <string_view>

#include "foundation/stream/time_tool.h"

namespace DailyReset {

/// The hour that a stamp's own hour is compared with.
inline constexpr int kStampHour = 5;

/// Whether a reset is due: a stamp of yesterday and now past `refreshHour`, a stamp of today written
/// before five o'clock and now past `refreshHour`, or a stamp two or more days old. A missing stamp
/// counts as "2019/6/15"; a stamp in the future is never due.
bool IsDue(std::string_view stamp, TimeTool::DateTime now, int refreshHour);
/// Whether the date has changed since the stamp (the watcher then refreshes the new-user flag).
bool DateChanged(std::string_view stamp, TimeTool::DateTime now);

}  // namespace DailyReset
