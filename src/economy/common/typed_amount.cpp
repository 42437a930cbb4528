#include "economy/common/typed_amount.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/numbers.h"
#include "engine/text.h"

namespace economy {

namespace {

/// Optional sign and digits only: a whole number, however long.
bool IsWholeNumber(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

/// A decimal number with optional sign, point and exponent, however large.
bool IsDecimalNumber(std::string_view text) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        return i - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

}  // namespace

std::int64_t ReadTypedAmount(std::string_view text, std::int64_t maximum) {
    const std::string_view trimmed = engine::TrimView(text);
    if (maximum <= 0) return 0;
    if (const auto value = engine::ParseLong(trimmed)) return std::clamp<std::int64_t>(*value, 0, maximum);
    // A whole number that does not fit: a huge positive amount means "as many as possible".
    if (IsWholeNumber(trimmed)) return trimmed.front() == '-' ? 0 : maximum;
    return 0;
}

double ReadTypedFraction(std::string_view text, double maximum) {
    if (!(maximum > 0)) return 0;
    const std::string_view trimmed = engine::TrimView(text);
    const auto value = engine::ParseDouble(trimmed);
    if (!value) return IsDecimalNumber(trimmed) && trimmed.front() != '-' ? maximum : 0;
    if (std::isnan(*value) || *value <= 0) return 0;
    return std::min(*value, maximum);
}

}  // namespace economy
