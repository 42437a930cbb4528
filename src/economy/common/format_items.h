// Format items beyond {0}: a text may ask for a fraction as a percentage, {0:P0} or {0:P1}.
#pragma once

#include <string>
#include <string_view>

namespace economy {

/// Replaces every {index:Pn} of the text with the fraction as a percentage with n decimals (nearest).
std::string FormatPercentItem(std::string_view text, int index, double fraction);

}  // namespace economy
