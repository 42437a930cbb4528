// China time and the date-time texts of stamps. Every daily reset, stamp and day count uses the
// device's UTC clock plus eight hours, whatever the device's own time zone: nothing here reads it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clock.h"

namespace TimeTool {

/// A wall-clock time with no zone attached, to the second. Stamps hold China time in it.
using DateTime = std::chrono::local_time<std::chrono::seconds>;

inline constexpr std::chrono::hours kChinaOffset{8};

/// The China time of a UTC instant, and China time now by the runtime's clock.
DateTime ToChinaTime(engine::WallTime utc);
DateTime ChinaNow();
/// The earliest time a text can name; an unreadable stamp counts as this.
DateTime MinValue();

/// Builds a time from its parts (month 1 to 12).
DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
/// Midnight of the time's day.
DateTime DatePart(DateTime time);
/// Whole days from `from` to `to`, counted toward zero.
int WholeDays(DateTime from, DateTime to);
int HourOf(DateTime time);

/// The stamp text written for a time: "M/d/yyyy h:mm:ss AM" (12-hour clock).
std::string FormatDateTime(DateTime time);
/// Reads the stamp texts this program writes and its fixed defaults: "5/23/2019 0:00:00 AM",
/// "2019/6/15", with or without a time, a 12- or 24-hour clock, "/" or "-" between the date's parts.
std::optional<DateTime> ParseDateTime(std::string_view text);

/// The later of two stamps as text: `newTime` when `oldTime` is empty, unreadable or earlier, else
/// `oldTime` unchanged, character for character. Stored stamps so never move back with the clock.
std::string GetNewTime(DateTime newTime, std::string_view oldTime);

/// Seconds, taken to the nearest whole second (halves to even), as hh:mm:ss, with a day count and a
/// point in front from one day on: 3725 gives "01:02:05", 90000 gives "1.01:00:00".
std::string TranslateTimeFormat(float seconds);

}  // namespace TimeTool
