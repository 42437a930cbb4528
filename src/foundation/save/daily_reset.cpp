/*
 * Decides by calendar date and hour, not by elapsed time, whether a stamp is old enough.
 */
#include "foundation/save/daily_reset.h"

namespace DailyReset {

namespace {
constexpr std::string_view kLongAgo = "2019/6/15";

/// An unreadable stamp counts as long past, so the next reset writes a good one.
TimeTool::DateTime StampTime(std::string_view stamp) {
    if (auto parsed = TimeTool::ParseDateTime(stamp)) return *parsed;
    // kLongAgo must stay a date that parses, since it is the last fallback.
    return *TimeTool::ParseDateTime(kLongAgo);
}
}  // namespace

bool IsDue(std::string_view stamp, TimeTool::DateTime now, int refreshHour) {
    const auto stampTime = StampTime(stamp.empty() ? kLongAgo : stamp);
    const int days = TimeTool::WholeDays(TimeTool::DatePart(stampTime), TimeTool::DatePart(now));
    const int hour = TimeTool::HourOf(now);
    // With refreshHour 5, a stamp of yesterday 23:00 is not due at 04:00 but is at 05:00; a stamp
    // of today 05:00 fails 5 < 5, so the reset does not repeat that day.
    return (days == 1 && hour >= refreshHour) ||
           (days == 0 && hour >= refreshHour && TimeTool::HourOf(stampTime) < kStampHour) || days > 1;
}

bool DateChanged(std::string_view stamp, TimeTool::DateTime now) {
    const auto stampTime = StampTime(stamp.empty() ? kLongAgo : stamp);
    return TimeTool::WholeDays(TimeTool::DatePart(stampTime), TimeTool::DatePart(now)) >= 1;
}

}  // namespace DailyReset
