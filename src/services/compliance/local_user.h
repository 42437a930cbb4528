// What the compliance layer keeps on the device: the privacy consent, whether the real-name check was
// passed and the birthday it returned, and the service's holiday list of each year. It keeps nothing
// else: never the name or the number that the player typed.
#pragma once

#include <optional>
#include <string>

#include "services/compliance/msg_const.h"
#include "services/local_time.h"

namespace services::Vantrel::LocalUser {

inline constexpr const char* kAgreePrivacy = "agreePrivacy";
inline constexpr const char* kDoAntiAddiction = "doAntiAddiction";
inline constexpr const char* kBirthday = "birthday";
/// "holidays{0}" with {0} the year.
std::string HolidaysKey(int year);

bool CheckAgreePrivacy();
void SetAgreePrivacy();

bool HasAntiAddiction();
/// The check was passed: stores the flag and the birthday ("yyyyMMdd").
void SetAntiAddiction(const std::string& birthday);
/// The next start asks for the identity again.
void ReSetAntiAddiction();
std::string GetBirthday();

std::string GetHolidays(int year);
void SetHolidays(const std::string& text, int year);

/// A "yyyyMMdd" text read exactly: eight digits naming a real day.
std::optional<LocalTime> ParseBirthday(const std::string& text);
/// Whether a player of the stored birthday may play at `now`.
PlayDecision CheckAgeCanPlay(LocalTime now);

std::string GetGuestId();

}  // namespace services::Vantrel::LocalUser
