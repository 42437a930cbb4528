/*
 * Turns a number into a digit part and a suffix. Large amounts are cut from the number's decimal
 * text instead of being computed, so extra digits are dropped and not rounded. DigitCount finds
 * the size, which picks the suffix and how many digits stay before the point; plain and scientific
 * texts then take separate ways to the same cut.
 */
#include "foundation/format/money_format.h"

#include <cstdlib>

#include "engine/numbers.h"
#include "foundation/format/number_text.h"

namespace MoneyFormat {
namespace {

constexpr int kHighestScale = 402;
constexpr int kFirstLetterScale = 15;
constexpr int kLetters = 26;
constexpr int kDecimalsKept = 2;

// Every multiple of 3 up to 402 gets an entry. The lookup with at() throws for a missing one, and
// the largest double, about 1.8e308, stays within the table.
std::map<int, std::string> BuildScales() {
    std::map<int, std::string> scales{{0, ""}, {3, ""}, {6, "M"}, {9, "B"}, {12, "T"}};
    for (int exponent = kFirstLetterScale; exponent <= kHighestScale; exponent += 3) {
        // Each round of the alphabet adds a letter: exponent 90 gives k = 25 and "z", 93 gives k =
        // 26 and "aa".
        const int k = (exponent - kFirstLetterScale) / 3;
        scales[exponent] =
            std::string(static_cast<std::size_t>(k / kLetters + 1), static_cast<char>('a' + k % kLetters));
    }
    return scales;
}

/// Keeps `whole` digits before the point and two after, cut off; ".00" is dropped.
std::string CutNumberPart(const std::string& digits, std::size_t whole) {
    std::string part = digits.substr(0, whole) + "." + digits.substr(whole, kDecimalsKept);
    if (part.ends_with(".00")) part.resize(part.size() - 3);
    return part;
}

std::string NumberPartFromScientific(const std::string& general, std::size_t whole) {
    std::string mantissa = general.substr(0, general.find('E'));
    // Short mantissas are padded so the cut finds its digits: "1.5" with three whole digits
    // becomes "1.5000", then "15000", and is cut to "150".
    if (mantissa.size() < whole + 3) mantissa.append(whole + 3 - mantissa.size(), '0');
    std::erase(mantissa, '.');
    if (mantissa.size() < whole + kDecimalsKept) mantissa.append(whole + kDecimalsKept - mantissa.size(), '0');
    return CutNumberPart(mantissa, whole);
}

}  // namespace

const std::map<int, std::string>& Scales() {
    static const std::map<int, std::string> scales = BuildScales();
    return scales;
}

int DigitCount(std::string_view sNum) {
    // A plus sign past the first character marks an exponent.
    if (const auto plus = sNum.find('+'); plus != std::string_view::npos && plus >= 1)
        return std::atoi(std::string(sNum.substr(plus)).c_str()) + 1;
    if (const auto point = sNum.find('.'); point != std::string_view::npos && point >= 1)
        return static_cast<int>(point);
    return static_cast<int>(sNum.size());
}

MoneyDetail GetNumberDetails(double money) {
    const std::string s = NumberText::General(money);
    const int n = DigitCount(s) - 1;
    if (n >= lowestScale) {
        const std::string& scale = Scales().at(3 * (n / 3));
        // For 12,345,678, n is 7: the suffix is that of exponent 6, two digits stay in front, and
        // the result is "12.34" with "M".
        const auto whole = static_cast<std::size_t>(n % 3 + 1);
        const bool scientific = s.find('E') != std::string::npos;
        return {money, scientific ? NumberPartFromScientific(s, whole) : CutNumberPart(s, whole), scale};
    }
    if (n <= 2) {
        std::string t = NumberText::Grouped(money, 3);
        const auto point = t.find('.');
        // Below a thousand the first two decimals decide: 12.345 keeps all three, while 12.004
        // falls through and becomes "12".
        if (t.compare(point + 1, 2, "00") != 0) return {money, std::move(t), ""};
    }
    return {money, NumberText::Grouped(money, 0), ""};
}

MoneyDetail GetNumberDetails(std::string_view money) {
    return GetNumberDetails(engine::ParseDouble(money).value_or(0));
}

MoneyDetail GetMoney(double unformatted) { return GetNumberDetails(unformatted); }

std::string Default(double unformatted) {
    const MoneyDetail detail = GetNumberDetails(unformatted);
    return detail.FormattedNumber + detail.Scale;
}

std::string Default(std::string_view unformatted) { return Default(engine::ParseDouble(unformatted).value_or(0)); }

}  // namespace MoneyFormat
