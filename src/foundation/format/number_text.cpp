#include "foundation/format/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/numbers.h"

namespace NumberText {
namespace {

constexpr int kSignificantDigits = 15;

/// The magnitude as 15 significant digits and the decimal exponent of the first one.
struct Digits {
    std::string mantissa;  // exactly kSignificantDigits digits
    int exponent = 0;
};

Digits SignificantDigits(double magnitude) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer, result.ptr);
    const auto e = text.find('e');
    Digits digits;
    for (const char c : text.substr(0, e))
        if (c != '.') digits.mantissa.push_back(c);
    digits.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return digits;
}

std::string GroupThousands(const std::string& whole) {
    std::string grouped;
    const std::size_t first = whole.size() % 3 == 0 ? 3 : whole.size() % 3;
    grouped.append(whole, 0, first);
    for (std::size_t i = first; i < whole.size(); i += 3) {
        grouped.push_back(',');
        grouped.append(whole, i, 3);
    }
    return grouped;
}

/// Adds one to the last digit of a decimal digit string, carrying; may grow it by one digit.
void Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string General(double value) {
    std::string text = engine::FormatDouble(value);
    if (const auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
    return text;
}

std::string Grouped(double value, int decimals) {
    if (!std::isfinite(value)) return General(value);
    const bool negative = std::signbit(value);
    const Digits digits = SignificantDigits(std::fabs(value));

    // Lay the digits out from the highest whole place down to one place past those asked for, which
    // decides the rounding. Places outside the 15 significant digits are zeros.
    const int top = std::max(digits.exponent, 0);
    std::string laid;
    for (int power = top; power >= -(decimals + 1); --power) {
        const int index = digits.exponent - power;
        laid.push_back(index >= 0 && index < kSignificantDigits ? digits.mantissa[static_cast<std::size_t>(index)]
                                                                : '0');
    }
    const char decider = laid.back();
    laid.pop_back();
    if (decider >= '5') Increment(laid);

    // At least one whole digit stays in front of the fraction, as `top` is 0 or more.
    const auto split = laid.end() - decimals;
    const std::string whole(laid.begin(), split);
    const std::string part(split, laid.end());

    std::string text;
    const bool allZero =
        whole.find_first_not_of('0') == std::string::npos && part.find_first_not_of('0') == std::string::npos;
    if (negative && !allZero) text.push_back('-');
    text += GroupThousands(whole);
    if (!part.empty()) text += "." + part;
    return text;
}

}  // namespace NumberText
