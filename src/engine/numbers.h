// Named conversions from fractions to whole numbers, and locale-free number texts.
// Every rule that turns a fraction into a whole number says which of these it uses.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Nearest whole number, a half going to the even neighbour; saturates at the type's limits, NaN gives 0.
std::int32_t RoundToInt(double value);
std::int64_t RoundToLong(double value);
/// Toward minus infinity; saturating.
std::int32_t FloorToInt(double value);
std::int64_t FloorToLong(double value);
/// Toward zero (the fraction dropped); saturating.
std::int32_t TruncToInt(double value);
std::int64_t TruncToLong(double value);

/// A double with up to 15 significant digits, shortest form, "." as the decimal point, no locale.
std::string FormatDouble(double value);
/// A float with up to 7 significant digits.
std::string FormatFloat(float value);

/// Locale-free parsing of a whole decimal text (optional white space and sign). Nothing on bad text.
std::optional<std::int64_t> ParseLong(std::string_view text);
/// Locale-free parsing of a decimal number with optional exponent. Nothing on bad text.
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
