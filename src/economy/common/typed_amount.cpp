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
    const auto value = engine::ParseDouble(engine::TrimView(text));
    if (!value || std::isnan(*value) || *value <= 0) return 0;
    return std::min(*value, maximum);
}

}  // namespace economy
