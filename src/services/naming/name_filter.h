// The banned-name filter's rules on their own, so that the content build checks the name lists with
// the very rules the game applies: a protected three-character name caught even when other characters
// stand between its characters, and banned entries that match the whole name only.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/text.h"

namespace services::NameFilter {

/// The two forms of the protected name, three characters each.
inline constexpr std::u32string_view kProtectedSimplified = U"顾骁澜";
inline constexpr std::u32string_view kProtectedTraditional = U"顧驍瀾";

/// The text without "&" and spaces, trimmed: the form the filter compares.
inline std::string Clean(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != '&' && c != ' ') out += c;
    return std::string(engine::TrimView(out));
}

/// A banned-word cell cut at "、", "," and "，": each piece cleaned, in order, without repeats.
inline std::vector<std::string> Pieces(std::string_view word) {
    std::string text = engine::ReplaceAll(word, "、", "，");
    text = engine::ReplaceAll(text, ",", "，");
    std::vector<std::string> pieces;
    for (const auto& piece : engine::Split(engine::TrimView(text), "，")) {
        std::string clean = Clean(piece);
        if (std::find(pieces.begin(), pieces.end(), clean) == pieces.end()) pieces.push_back(std::move(clean));
    }
    return pieces;
}

/// Whether the characters of `form` appear in `text` in their order, whatever lies between them.
inline bool SpreadOut(std::u32string_view text, std::u32string_view form) {
    std::size_t at = 0;
    for (const char32_t c : form) {
        const auto found = text.find(c, at);
        if (found == std::u32string_view::npos) return false;
        at = found + 1;
    }
    return true;
}

/// True when the name may be used, against the banned sets of the table.
inline bool Passes(std::string_view name, const std::vector<std::unordered_set<std::string>>& banned) {
    const std::string clean = Clean(name);
    const std::u32string points = engine::ToCodePoints(clean);
    if (SpreadOut(points, kProtectedSimplified) || SpreadOut(points, kProtectedTraditional)) return false;
    return std::none_of(banned.begin(), banned.end(), [&](const auto& set) { return set.contains(clean); });
}

}  // namespace services::NameFilter
