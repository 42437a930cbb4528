// Which characters a name may hold: those the game's type face draws, so that no name shows as empty
// boxes (an emoji, an ideograph of the rarer extensions).
#pragma once

#include <optional>
#include <string>

namespace services {

/// The first character of `name` that the type face cannot draw, as UTF-8.
std::optional<std::string> FirstUndrawable(const std::string& name);
/// Every character of `name` can be drawn.
inline bool DrawableName(const std::string& name) { return !FirstUndrawable(name); }

}  // namespace services
