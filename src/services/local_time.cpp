/*
 * Turns the engine's clock time into the device's calendar time, and that into text. ToLocal does
 * the conversion, LocalNow feeds it the runtime's clock, and FormatLocal splits the result into
 * date and time of day again.
 */
#include "services/local_time.h"

#include <ctime>

#include "engine/runtime.h"
#include "fmt/format.h"

namespace services {

LocalTime ToLocal(engine::WallTime utc) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    using namespace std::chrono;
    // std::tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 is January 2024.
    const auto day = local_days{year{parts.tm_year + 1900} / month{static_cast<unsigned>(parts.tm_mon + 1)} /
                                std::chrono::day{static_cast<unsigned>(parts.tm_mday)}};
    return day + hours{parts.tm_hour} + minutes{parts.tm_min} + std::chrono::seconds{parts.tm_sec};
}

LocalTime LocalNow() { return ToLocal(engine::Runtime::Current().Now()); }

std::string FormatLocal(LocalTime time) {
    using namespace std::chrono;
    // Floor, not truncation, keeps the rest of the day from going negative for times before 1970.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

}  // namespace services
