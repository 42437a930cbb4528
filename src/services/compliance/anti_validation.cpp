/*
 * Decides by computation alone whether an identity-card number and a name are well formed; nothing
 * is looked up or stored. The length picks the 18- or 15-character rule, and both rules share the
 * helpers for the numeric floor, the region and the date. A failed digit parse travels as an empty
 * optional, which the date check turns into false. The longer rule ends with a weighted checksum
 * over the first 17 digits.
 */
#include "services/compliance/anti_validation.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/numbers.h"
#include "engine/text.h"

namespace services::Vantrel::AntiValidation {

namespace {

constexpr std::array<int, 35> kRegions{11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43,
                                       44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};
// One weight per leading digit, by position. The array's size also bounds the checksum loop, so it
// must stay at 17.
constexpr std::array<int, 17> kWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
// Indexed by the weighted sum modulo 11, so it needs exactly eleven characters. The x is lower
// case because the typed character is lowered before the comparison.
constexpr std::string_view kCheckCharacters = "10x98765432";
/// Two-digit years up to this one are of this century, as a date reader with the usual cut-off takes them.
constexpr int kTwoDigitYearMax = 29;

bool AtLeast(std::string_view text, std::int64_t least) {
    const auto value = engine::ParseLong(text);
    return value && *value >= least;
}

bool KnownRegion(std::string_view number) {
    // The cast keeps bytes of non-ASCII text from reaching isdigit as negative values, which is
    // undefined.
    if (number.size() < 2 || !std::isdigit(static_cast<unsigned char>(number[0])) ||
        !std::isdigit(static_cast<unsigned char>(number[1])))
        return false;
    const int region = (number[0] - '0') * 10 + (number[1] - '0');
    return std::find(kRegions.begin(), kRegions.end(), region) != kRegions.end();
}

std::optional<int> Digits(std::string_view text) {
    // Empty text gives 0. Overflow is not checked; the callers pass at most four characters.
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool IsDate(std::optional<int> year, std::optional<int> month, std::optional<int> day) {
    if (!year || !month || !day || *year < 1) return false;
    // Digits never yields a negative value, so the casts are exact. Month 13 or 30 February builds
    // a date whose ok() is false.
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    return date.ok();
}

}  // namespace

bool CheckIDCard(std::string_view number) {
    if (number.size() == 18) return CheckIDCard18(number);
    if (number.size() == 15) return CheckIDCard15(number);
    return false;
}

bool CheckIDCard18(std::string_view number) {
    if (number.size() != 18) return false;
    // A floor of 10^16 on 17 characters rules out a leading zero.
    if (!AtLeast(number.substr(0, 17), 10'000'000'000'000'000LL)) return false;
    // The copy lets a number ending in x be parsed as a whole. An x in an earlier place still
    // fails, at the latest in the digit loop below.
    std::string whole(number);
    std::replace(whole.begin(), whole.end(), 'x', '0');
    std::replace(whole.begin(), whole.end(), 'X', '0');
    if (!engine::ParseLong(whole)) return false;
    if (!KnownRegion(number)) return false;
    if (!IsDate(Digits(number.substr(6, 4)), Digits(number.substr(10, 2)), Digits(number.substr(12, 2)))) return false;
    int sum = 0;
    for (std::size_t i = 0; i < kWeights.size(); ++i) {
        const char c = number[i];
        if (c < '0' || c > '9') return false;
        sum += (c - '0') * kWeights[i];
    }
    const char last = static_cast<char>(std::tolower(static_cast<unsigned char>(number[17])));
    // For 110000200001010000 the sum is 7 + 9 + 4 + 9 + 5 = 34, and 34 % 11 = 1 selects '0', which
    // equals the last character.
    return kCheckCharacters[static_cast<std::size_t>(sum % 11)] == last;
}

bool CheckIDCard15(std::string_view number) {
    if (number.size() != 15) return false;
    if (!AtLeast(number, 100'000'000'000'000LL)) return false;
    if (!KnownRegion(number)) return false;
    const auto yy = Digits(number.substr(6, 2));
    if (!yy) return false;
    // 29 becomes 2029, while 30 becomes 1930.
    const int year = *yy <= kTwoDigitYearMax ? 2000 + *yy : 1900 + *yy;
    return IsDate(year, Digits(number.substr(8, 2)), Digits(number.substr(10, 2)));
}

bool IsCN(std::string_view name) {
    // Length is counted in code points, not bytes: a name of two Chinese characters takes six
    // UTF-8 bytes and counts as 2.
    const std::u32string points = engine::ToCodePoints(name);
    if (points.size() < 2 || points.size() > 25) return false;
    return std::all_of(points.begin(), points.end(), [](char32_t c) {
        return c == 0x00B7 || c == 0x3007 || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
               (c >= 0xE000 && c <= 0xF8FF) || (c >= 0xF900 && c <= 0xFAFF);
    });
}

}  // namespace services::Vantrel::AntiValidation
