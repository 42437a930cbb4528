#include "services/naming/name_glyphs.h"

#include <array>
#include <utility>

#include "engine/text.h"

namespace services {

namespace {

// Blocks that the type face covers whole, and that a name has any use for.
constexpr std::array<std::pair<char32_t, char32_t>, 7> kDrawn{{
    {0x0020, 0x007E},  // Latin letters, digits and the ASCII marks
    {0x00A0, 0x024F},  // accented Latin letters and the middle dot
    {0x3000, 0x3002},  // the ideographic space, comma and full stop
    {0x3041, 0x30FF},  // kana
    {0x4E00, 0x9FFF},  // the unified ideographs
    {0xFF01, 0xFF5E},  // full-width letters, digits and marks
    {0x30FB, 0x30FB},  // the katakana middle dot, as in foreign names
}};

bool Drawn(char32_t c) {
    for (const auto& [from, to] : kDrawn)
        if (c >= from && c <= to) return true;
    return false;
}

}  // namespace

std::optional<std::string> FirstUndrawable(const std::string& name) {
    for (const char32_t c : engine::ToCodePoints(name))
        if (!Drawn(c)) return engine::FromCodePoints(std::u32string(1, c));
    return std::nullopt;
}

}  // namespace services
