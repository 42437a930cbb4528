// The idle port's own currency text: short-scale letter suffixes ("M", "B", "T", then "a" to "zzzzz")
// with two decimals cut off, not rounded. Below a million the grouped formats round instead.
#pragma once

#include <map>
#include <string>
#include <string_view>

class MoneyDetail {
public:
    MoneyDetail(double number, std::string formattednumber, std::string scale)
        : Number(number), FormattedNumber(std::move(formattednumber)), Scale(std::move(scale)) {}

    const double Number;
    const std::string FormattedNumber;
    const std::string Scale;
};

namespace MoneyFormat {

/// Decimal exponent (a multiple of 3, 0 to 402) to its suffix.
const std::map<int, std::string>& Scales();
/// The smallest exponent written with a suffix.
inline constexpr int lowestScale = 6;

std::string Default(double unformatted);
/// Reads the text as a number first; a text that is no number counts as 0.
std::string Default(std::string_view unformatted);
MoneyDetail GetMoney(double unformatted);
MoneyDetail GetNumberDetails(double money);
MoneyDetail GetNumberDetails(std::string_view money);
/// The decimal places before the point of a general number text (1.5E+15 gives 16).
int DigitCount(std::string_view sNum);

}  // namespace MoneyFormat
