// The form checks of the real-name panel: the identity-card number (18 or 15 characters) and the name.
#pragma once

#include <string_view>

namespace services::Vantrel::AntiValidation {

/// 18 characters by the 18-character rule, 15 by the 15-character rule; any other length fails.
bool CheckIDCard(std::string_view number);
/// Digits, a region code, a birthday that is a real date and the check character.
bool CheckIDCard18(std::string_view number);
/// Digits, a region code and a real date (yyMMdd).
bool CheckIDCard15(std::string_view number);
/// 2 to 25 characters, each a Chinese character (or U+00B7, U+3007, a private-use or compatibility one).
bool IsCN(std::string_view name);

}  // namespace services::Vantrel::AntiValidation
