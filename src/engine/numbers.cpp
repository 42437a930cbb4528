/*
 * Converts doubles to 32- and 64-bit integers, and numbers to text and back without the locale.
 * The integer functions first round, floor or truncate, then clamp in Saturate. The formatters
 * pass to_chars output through TrimFixedZeros, and the parsers accept a text only if from_chars
 * consumes all that Trim leaves.
 */
#include "engine/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

template <class Int>
Int Saturate(double value) {
    // NaN fails both range checks below, and casting it to an integer is undefined behaviour, so
    // it must leave first.
    if (std::isnan(value)) return 0;
    // The limits of a 64-bit integer are not exact doubles, so compare against the power of two above.
    constexpr double kUpper = static_cast<double>(std::numeric_limits<Int>::max()) + 1.0;
    constexpr double kLower = static_cast<double>(std::numeric_limits<Int>::min());
    // The bound itself is out of range, hence >=. For 32 bits, 2147483647.6 rounds to
    // 2147483648.0, equals kUpper and gives 2147483647.
    if (value >= kUpper) return std::numeric_limits<Int>::max();
    if (value <= kLower) return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}

// Depends on the thread's floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4 only while
// that mode is the default.
double RoundHalfEven(double value) { return std::nearbyint(value); }  // the default rounding mode is to even

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The general form of to_chars keeps trailing zeros out of the exponent form already; strip those of
// the fixed form, and write a negative zero as zero.
std::string TrimFixedZeros(std::string text) {
    // An exponent's own zeros must survive: stripping "1.5e+20" would leave "1.5e+2". Without a
    // point, the zeros of "100" count too.
    if (text.find('.') != std::string::npos && text.find('e') == std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

}  // namespace

std::int32_t RoundToInt(double value) { return Saturate<std::int32_t>(RoundHalfEven(value)); }
std::int64_t RoundToLong(double value) { return Saturate<std::int64_t>(RoundHalfEven(value)); }
std::int32_t FloorToInt(double value) { return Saturate<std::int32_t>(std::floor(value)); }
std::int64_t FloorToLong(double value) { return Saturate<std::int64_t>(std::floor(value)); }
// Differs from FloorToInt only below zero: -2.5 gives -2 here and -3 there.
std::int32_t TruncToInt(double value) { return Saturate<std::int32_t>(std::trunc(value)); }
std::int64_t TruncToLong(double value) { return Saturate<std::int64_t>(std::trunc(value)); }

std::string FormatDouble(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return TrimFixedZeros(std::string(buffer, result.ptr));
}

std::string FormatFloat(float value) {
    if (std::isnan(value) || std::isinf(value)) return FormatDouble(value);
    char buffer[64];
    // Formats the float itself with 7 digits; widened to double and given 15, 0.1f would read
    // 0.100000001490116.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return TrimFixedZeros(std::string(buffer, result.ptr));
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    text = Trim(text);
    // from_chars takes a leading minus but no plus, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects trailing characters, as in "12x", and values outside 64 bits, which report an error
    // instead of saturating.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseDouble(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace engine
