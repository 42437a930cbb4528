#include "services/naming/name_glyphs.h"

#include <algorithm>
#include <iterator>

#include "engine/text.h"
#include "services/naming/face_coverage.h"

namespace services {

namespace {

bool Drawn(char32_t c) {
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
