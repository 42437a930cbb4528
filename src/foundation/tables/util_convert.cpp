/*
 * Converts table cells to values leniently, and formats and floors numbers. The whole-number
 * conversions share ToWhole, and the float and double ones share ToFraction. Most turn a missing
 * cell into a default; ToUnescape throws instead.
 */
#include "foundation/tables/util_convert.h"

#include <cmath>
#include <limits>

#include "engine/numbers.h"
#include "engine/text.h"

namespace Util {

namespace {

template <class Int>
Int ToWhole(ReadExcel::Cell text) {
    if (!text) return 0;
    const auto value = engine::ParseLong(*text);
    // The range test follows the target type: "40000" gives 40000 through ToInt but 0 through
    // ToShort, whose largest value is 32767.
    if (!value || *value < std::numeric_limits<Int>::min() || *value > std::numeric_limits<Int>::max()) return 0;
    return static_cast<Int>(*value);
}

/// Commas are group separators of the whole part; they are dropped before the number is read.
std::optional<double> ToFraction(ReadExcel::Cell text) {
    if (!text) return std::nullopt;
    std::string plain;
    bool inWholePart = true;
    for (const char c : *text) {
        if (c == '.' || c == 'e' || c == 'E') inWholePart = false;
        if (c == ',' && inWholePart) continue;
        plain += c;
    }
    return engine::ParseDouble(plain);
}

}  // namespace

std::int32_t ToInt(ReadExcel::Cell text) { return ToWhole<std::int32_t>(text); }
std::int64_t ToLong(ReadExcel::Cell text) { return ToWhole<std::int64_t>(text); }
std::int16_t ToShort(ReadExcel::Cell text) { return ToWhole<std::int16_t>(text); }

float ToFloat(ReadExcel::Cell text) {
    const auto value = ToFraction(text);
    // Only finite values are tested against the float range, so 1e39 gives 0 but an infinity would
    // pass through.
    if (!value || (std::isfinite(*value) && std::fabs(*value) > std::numeric_limits<float>::max())) return 0;
    return static_cast<float>(*value);
}

double ToDouble(ReadExcel::Cell text) { return ToFraction(text).value_or(0.0); }

bool ToBool(ReadExcel::Cell text) { return text && *text == "yes"; }

std::string ToText(ReadExcel::Cell text) { return text ? std::string(*text) : std::string(); }

std::string ToUnescape(ReadExcel::Cell text) {
    if (!text) throw std::invalid_argument("ToUnescape of no text");
    return engine::Unescape(*text);
}

std::string NumFormat3(double value) {
    const std::int64_t whole = engine::RoundToLong(value);
    const std::string digits =
        std::to_string(whole < 0 ? -static_cast<unsigned long long>(whole) : static_cast<unsigned long long>(whole));
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: "1234568" gets one at i =
        // 1 and i = 4. The test i > 0 stops "123456" from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return whole < 0 ? "-" + grouped : grouped;
}

// Rounds towards minus infinity, so -1.5 gives -2.
double FToFloor(float value) { return std::floor(static_cast<double>(value)); }
double DToFloor(double value) { return std::floor(value); }

}  // namespace Util
