// Amounts typed into the number fields of the trading panels. A field may hold anything a keyboard or a
// paste can put there, so reading it never fails and never exceeds the panel's own bound.
#pragma once

#include <cstdint>
#include <string_view>

namespace economy {

/// The typed whole number: text that is no number counts as 0, a number too large as `maximum`, and the
/// result stays within 0..maximum.
std::int64_t ReadTypedAmount(std::string_view text, std::int64_t maximum);

/// The typed number as a fraction (decimal point allowed): no number is 0, anything too large is
/// `maximum`; never negative and never above `maximum`.
double ReadTypedFraction(std::string_view text, double maximum);

}  // namespace economy
