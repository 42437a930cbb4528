#include "services/naming/name_glyphs.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "engine/text.h"
#include "services/naming/face_coverage.h"

namespace services {

namespace {

// Characters the face maps to a glyph that draws nothing of its own, so that a name of them shows blank
// or hides inside a word: controls, every space but the plain one, the soft hyphen, format and direction
// marks, and combining marks, which fall on the character before them.
constexpr std::array<std::pair<char32_t, char32_t>, 22> kBlank{{
    {0x0000, 0x001F}, {0x007F, 0x00A0}, {0x00AD, 0x00AD},   {0x0300, 0x036F},   {0x0483, 0x0489}, {0x061C, 0x061C},
    {0x1680, 0x1680}, {0x180E, 0x180E}, {0x1AB0, 0x1AFF},   {0x1DC0, 0x1DFF},   {0x2000, 0x200F}, {0x2028, 0x202F},
    {0x205F, 0x206F}, {0x20D0, 0x20FF}, {0x3000, 0x3000},   {0x3099, 0x309A},   {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB}, {0xE0000, 0xE007F}, {0xE0100, 0xE01EF},
}};

bool Blank(char32_t c) {
    return std::any_of(kBlank.begin(), kBlank.end(),
                       [c](const auto& range) { return c >= range.first && c <= range.second; });
}

bool Drawn(char32_t c) {
    if (Blank(c)) return false;
    const auto& ranges = FaceRanges();
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), c,
                                        [](char32_t code, const auto& range) { return code < range.first; });
    return after != ranges.begin() && c <= std::prev(after)->second;
}

}  // namespace

std::optional<std::string> FirstUndrawable(const std::string& name) {
    for (const char32_t c : engine::ToCodePoints(name))
        if (!Drawn(c)) return engine::FromCodePoints(std::u32string(1, c));
    return std::nullopt;
}

}  // namespace services
