#include "services/naming/sensitive_word.h"

#include <algorithm>

#include "engine/text.h"
#include "foundation/tables/util_convert.h"

namespace services {

namespace {

/// Whether the three characters of `form` appear in `text` in their order, whatever lies between.
bool SpreadOut(std::u32string_view text, std::u32string_view form) {
    std::size_t at = 0;
    for (const char32_t c : form) {
        const auto found = text.find(c, at);
        if (found == std::u32string_view::npos) return false;
        at = found + 1;
    }
    return true;
}

std::string WithoutAmpersandsAndSpaces(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != '&' && c != ' ') out += c;
    return std::string(engine::TrimView(out));
}

}  // namespace

SensitiveWord SensitiveWordDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    SensitiveWord row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.word = Util::ToText(parse.GetFieldValue("word"));
    return row;
}

std::vector<std::string> SensitiveWordDBModel::Pieces(std::string_view word) {
    std::string text = engine::ReplaceAll(word, "、", "，");
    text = engine::ReplaceAll(text, ",", "，");
    std::vector<std::string> pieces;
    for (const auto& piece : engine::Split(engine::TrimView(text), "，")) {
        std::string clean = WithoutAmpersandsAndSpaces(piece);
        if (std::find(pieces.begin(), pieces.end(), clean) == pieces.end()) pieces.push_back(std::move(clean));
    }
    return pieces;
}

void SensitiveWordDBModel::Init() {
    list.clear();
    for (const auto& row : GetList()) {
        const auto pieces = Pieces(row.word);
        list.emplace_back(pieces.begin(), pieces.end());
    }
}

std::string CleanName(std::string_view name) { return WithoutAmpersandsAndSpaces(name); }

bool CheckSensitiveWord(std::string_view name) {
    const std::string clean = CleanName(name);
    const std::u32string points = engine::ToCodePoints(clean);
    if (SpreadOut(points, kProtectedSimplified) || SpreadOut(points, kProtectedTraditional)) return false;
    if (!SensitiveWordDBModel::IsLoaded()) return true;
    const auto& sets = SensitiveWordDBModel::Instance().list;
    return std::none_of(sets.begin(), sets.end(), [&](const auto& set) { return set.contains(clean); });
}

}  // namespace services
