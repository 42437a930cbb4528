// Cell texts to values, as every record class fills its fields. Bad or missing text gives 0 or false,
// which is how a table without an optional column still loads. Other foundation headers add the
// language look-ups and number texts to the same namespace.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/tables/game_data_table_parser.h"

namespace Util {

/// Optional white space and sign, decimal digits only; anything else, nothing or out of range gives 0
/// ("12.0" gives 0).
std::int32_t ToInt(ReadExcel::Cell text);
std::int64_t ToLong(ReadExcel::Cell text);
std::int16_t ToShort(ReadExcel::Cell text);
/// A decimal number with optional sign, "." and exponent; commas are group separators and skipped
/// ("1,000.5" is 1000.5). Failure and nothing give 0.
float ToFloat(ReadExcel::Cell text);
double ToDouble(ReadExcel::Cell text);
/// True only for exactly "yes".
bool ToBool(ReadExcel::Cell text);
/// A text column: the text, or "" for nothing.
std::string ToText(ReadExcel::Cell text);
/// Backslash escapes resolved as a regular-expression unescape does. Nothing is a failure (throws).
std::string ToUnescape(ReadExcel::Cell text);
/// Comma groups, no decimals, taken to the nearest (1234567.89 gives "1,234,568").
std::string NumFormat3(double value);
double FToFloor(float value);
double DToFloor(double value);

}  // namespace Util
