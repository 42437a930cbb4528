/*
 * Converts between UTC instants, zoneless DateTime values and stamp texts. ParseDateTime cuts a
 * text into a date, a clock and an AM/PM word and gives them to ParseDate and ParseClock; one
 * piece that either refuses makes the whole text unreadable. GetNewTime compares a new time with a
 * stored stamp by parsing the stamp, and formats the new time only when it wins.
 */
#include "foundation/stream/time_tool.h"

#include <charconv>
#include <cstdlib>

#include "engine/numbers.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "fmt/format.h"

namespace TimeTool {

using namespace std::chrono;

namespace {

// The limit of four characters keeps the value far from overflow. The number must fill the whole
// text, so "15x" and " 5" are refused.
std::optional<int> ReadNumber(std::string_view text) {
    int value = 0;
    if (text.empty() || text.size() > 4) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Empty parts are kept, so "5//2019" yields three parts and the empty middle one then fails in
// ReadNumber.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (separators.find(c) != std::string_view::npos) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::optional<year_month_day> ParseDate(std::string_view text) {
    const auto parts = SplitAny(text, "/-");
    if (parts.size() != 3) return std::nullopt;
    auto a = ReadNumber(parts[0]), b = ReadNumber(parts[1]), c = ReadNumber(parts[2]);
    if (!a || !b || !c) return std::nullopt;
    // "2019/6/15" puts the year first, "5/23/2019" last.
    const bool yearFirst = parts[0].size() == 4;
    const year_month_day date = yearFirst
                                    ? year{*a} / month(static_cast<unsigned>(*b)) / day(static_cast<unsigned>(*c))
                                    : year{*c} / month(static_cast<unsigned>(*a)) / day(static_cast<unsigned>(*b));
    // Without a four-digit year at either end, as in "5/23/19", the text is refused.
    if (!yearFirst && parts[2].size() != 4) return std::nullopt;
    // Building a date does not check the calendar; this refuses days that do not exist, such as
    // 2/30/2019.
    if (!date.ok()) return std::nullopt;
    return date;
}

// Returns the time elapsed since midnight. Seconds may be left out and then count as 0; without a
// meridiem the hour is read on the 24-hour clock.
std::optional<seconds> ParseClock(std::string_view text, std::string_view meridiem) {
    auto parts = SplitAny(text, ":");
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    if (parts.size() == 3) {
        // Fractions of a second are dropped.
        if (const auto point = parts[2].find('.'); point != std::string::npos) parts[2].resize(point);
    }
    auto hour = ReadNumber(parts[0]), minute = ReadNumber(parts[1]);
    auto second = parts.size() == 3 ? ReadNumber(parts[2]) : std::optional<int>(0);
    if (!hour || !minute || !second || *minute > 59 || *second > 59 || *hour < 0) return std::nullopt;
    if (meridiem.empty()) {
        if (*hour > 23) return std::nullopt;
    } else {
        // "0:00:00 AM" is a default text that must read; 13 and up with a meridiem is not a time.
        if (*hour > 12) return std::nullopt;
        const bool pm = meridiem == "PM" || meridiem == "pm";
        if (!pm && meridiem != "AM" && meridiem != "am") return std::nullopt;
        // Hour 12 becomes 0 before PM adds its 12, so "12:30 AM" gives 0:30, "12:30 PM" gives
        // 12:30 and "1:05 PM" gives 13:05.
        if (*hour == 12) *hour = 0;
        if (pm) *hour += 12;
    }
    return hours{*hour} + minutes{*minute} + seconds{*second};
}

}  // namespace

// The offset can change the date: 20:00 UTC on 1 May becomes 04:00 on 2 May. Flooring takes
// fractions to the earlier second, also before 1970.
DateTime ToChinaTime(engine::WallTime utc) { return DateTime{floor<seconds>(utc).time_since_epoch() + kChinaOffset}; }

DateTime ChinaNow() { return ToChinaTime(engine::Runtime::Current().Now()); }

DateTime MinValue() { return DateTime{local_days{year{1} / January / 1}}; }

DateTime MakeDateTime(int yearNumber, int monthNumber, int dayNumber, int hour, int minute, int second) {
    const local_days date{year{yearNumber} / month(static_cast<unsigned>(monthNumber)) /
                          day(static_cast<unsigned>(dayNumber))};
    // The clock parts are added as durations, so they may run over: hour 24 gives midnight of the
    // next day.
    return DateTime{date} + hours{hour} + minutes{minute} + seconds{second};
}

DateTime DatePart(DateTime time) { return DateTime{floor<days>(time)}; }

// Counts full 24-hour spans, not changes of date: from 23:00 to 01:00 the next day is 0. To count
// calendar days, pass both times through DatePart.
int WholeDays(DateTime from, DateTime to) { return static_cast<int>(duration_cast<days>(to - from).count()); }

int HourOf(DateTime time) { return static_cast<int>(floor<hours>(time - DatePart(time)).count()); }

std::string FormatDateTime(DateTime time) {
    const auto date = year_month_day{floor<days>(time)};
    const hh_mm_ss clock{time - DatePart(time)};
    const int hour = static_cast<int>(clock.hours().count());
    // Hours 0 and 12 both show as 12 and are told apart by AM or PM; hour 13 shows as 1.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), hour12,
                       clock.minutes().count(), clock.seconds().count(), hour < 12 ? "AM" : "PM");
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    text = engine::TrimView(text);
    std::vector<std::string> words;
    // Splitting at "T" as well admits "2019-06-15T08:30:00". Dropping empty words lets several
    // spaces stand between the parts.
    for (auto& word : SplitAny(text, " T"))
        if (!word.empty()) words.push_back(std::move(word));
    if (words.empty() || words.size() > 3) return std::nullopt;
    const auto date = ParseDate(words[0]);
    if (!date) return std::nullopt;
    // A text with a date alone means midnight of that day.
    DateTime result{local_days{*date}};
    if (words.size() >= 2) {
        const auto clock = ParseClock(words[1], words.size() == 3 ? std::string_view(words[2]) : "");
        if (!clock) return std::nullopt;
        result += *clock;
    }
    return result;
}

std::string GetNewTime(DateTime newTime, std::string_view oldTime) {
    if (oldTime.empty()) return FormatDateTime(newTime);
    const DateTime old = ParseDateTime(oldTime).value_or(MinValue());
    // On a tie the stored text stays, so equal times never cause a rewrite in another format.
    return newTime > old ? FormatDateTime(newTime) : std::string(oldTime);
}

std::string TranslateTimeFormat(float secondsValue) {
    // Rounding comes before the split into fields, so 59.6 gives "00:01:00" and never a seconds
    // field of 60.
    const std::int64_t total = engine::RoundToLong(secondsValue);
    // The fields are taken from the magnitude and the sign goes in front once: -90 gives
    // "-00:01:30".
    const std::int64_t magnitude = std::llabs(total);
    const std::int64_t dayCount = magnitude / 86400;
    const std::int64_t rest = magnitude % 86400;
    std::string text = total < 0 ? "-" : "";
    if (dayCount > 0) text += fmt::format("{}.", dayCount);
    text += fmt::format("{:02}:{:02}:{:02}", rest / 3600, rest / 60 % 60, rest % 60);
    return text;
}

}  // namespace TimeTool
