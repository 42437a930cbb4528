/*
 * Keeps the compliance preferences and decides from them whether a player may play at a given
 * moment. The decision reads the stored birthday for the age and, for a minor, the weekday, that
 * year's stored holiday list and the hour. Birthday and holidays must therefore be stored before
 * it is asked. It does not read the flag of the passed check, which callers query separately.
 */
#include "services/compliance/local_user.h"

#include <chrono>

#include "engine/log.h"
#include "engine/runtime.h"
#include "fmt/format.h"
#include "services/guest_id.h"

namespace services::Vantrel::LocalUser {

namespace {

/// Every hour of this one may be played by a minor on a permitted day.
constexpr int kMinorHour = 20;
constexpr int kAdultAge = 18;

engine::PreferenceStore& Store() { return *engine::Runtime::Current().GetPorts().prefs; }

// A failed write is only logged; the setters return nothing, so their callers do not learn of it.
void Write(bool written, const char* what) {
    if (!written) engine::Log().warn("{}未能存下", what);
}

}  // namespace

std::string HolidaysKey(int year) { return fmt::format("holidays{}", year); }

bool CheckAgreePrivacy() { return Store().GetInt(kAgreePrivacy, 0) == 1; }
void SetAgreePrivacy() { Write(Store().SetInt(kAgreePrivacy, 1), "隐私协议的同意"); }

bool HasAntiAddiction() { return Store().GetInt(kDoAntiAddiction, 0) == 1; }

void SetAntiAddiction(const std::string& birthday) {
    Write(Store().SetInt(kDoAntiAddiction, 1), "实名认证标记");
    Write(Store().SetString(kBirthday, birthday), "生日");
}

// Clears the flag alone; the birthday stays stored.
void ReSetAntiAddiction() { Write(Store().SetInt(kDoAntiAddiction, 0), "实名认证标记"); }

std::string GetBirthday() { return Store().GetString(kBirthday, ""); }

std::string GetHolidays(int year) { return Store().GetString(HolidaysKey(year), ""); }

void SetHolidays(const std::string& text, int year) { Write(Store().SetString(HolidaysKey(year), text), "节假日"); }

std::optional<LocalTime> ParseBirthday(const std::string& text) {
    // The three widths add up to 8, so this check also keeps the index below inside the text.
    if (text.size() != 8) return std::nullopt;
    int parts[3] = {0, 0, 0};
    const int widths[3] = {4, 2, 2};
    std::size_t at = 0;
    for (int i = 0; i < 3; ++i)
        for (int n = 0; n < widths[i]; ++n, ++at) {
            const char c = text[at];
            if (c < '0' || c > '9') return std::nullopt;
            parts[i] = parts[i] * 10 + (c - '0');
        }
    using namespace std::chrono;
    const year_month_day date{year{parts[0]}, month{static_cast<unsigned>(parts[1])},
                              day{static_cast<unsigned>(parts[2])}};
    // "20080229" passes as a leap day, while "20070229" has the right form but names no real day.
    if (parts[0] < 1 || !date.ok()) return std::nullopt;
    return LocalTime{local_days{date}.time_since_epoch()};
}

PlayDecision CheckAgeCanPlay(LocalTime now) {
    using namespace std::chrono;
    // A birthday that is not a readable date is treated like none: the identity is asked again.
    const auto birthday = ParseBirthday(GetBirthday());
    // A birthday later than now counts as unreadable too, so the age below cannot be negative.
    if (!birthday || *birthday > now) return PlayDecision::NoBirthday;
    const year_month_day today{floor<days>(now)};
    const year_month_day born{floor<days>(*birthday)};
    // The day of the month is not counted, only the month.
    int age = static_cast<int>(today.year()) - static_cast<int>(born.year());
    // Someone born on 20 September 2008 is 17 throughout August 2026 and 18 from 1 September 2026.
    if (today.month() < born.month()) --age;
    if (age >= kAdultAge) return PlayDecision::Adult;

    const weekday day{floor<days>(now)};
    // Friday counts as a permitted day along with Saturday and Sunday.
    const bool weekend = day == Friday || day == Saturday || day == Sunday;
    const std::string dateText = fmt::format("{:04}-{:02}-{:02}", static_cast<int>(today.year()),
                                             static_cast<unsigned>(today.month()), static_cast<unsigned>(today.day()));
    // A plain substring search, so the list must write its dates zero-padded, as in 2026-10-01,
    // but may separate them in any way. With no list stored for the year nothing is found, and
    // only the weekend days count.
    const bool holiday = GetHolidays(static_cast<int>(today.year())).find(dateText) != std::string::npos;
    if (!weekend && !holiday) return PlayDecision::MinorOutsideHour;
    // Whole hours since local midnight, rounded down: 20:00:00 to 20:59:59 gives 20, and 21:00:00
    // is already outside.
    const auto hour = duration_cast<hours>(now - floor<days>(now)).count();
    return hour == kMinorHour ? PlayDecision::MinorInsideHour : PlayDecision::MinorOutsideHour;
}

std::string GetGuestId() { return services::GuestId(); }

}  // namespace services::Vantrel::LocalUser
