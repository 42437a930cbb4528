// The foundation's own content rules: the loader builds the child-name lists from these two texts, and
// every text is set as Chinese prose is set.
#include <algorithm>
#include <string>

#include "checks.h"
#include "engine/text.h"

namespace {

void CheckNameList(tablepack::Content& content, tablepack::Report& report, const std::string& key) {
    const auto& texts = content.Texts();
    const auto found = texts.find(key);
    if (found == texts.end()) {
        report.Error(content.GetSettings().textDir.generic_string(), 0, 0, "缺少文本 " + key + "，加载配置时会失败");
        return;
    }
    const std::string normalised = engine::ReplaceAll(found->second, "，", ",");
    for (const auto& name : engine::Split(normalised, ","))
        if (engine::TrimView(name).empty()) {
            report.Error(content.GetSettings().textDir.generic_string(), 0, 0, key + " 的名字列表中有空项或多余的逗号");
            return;
        }
}

}  // namespace

TABLEPACK_CHECK(child_names) {
    CheckNameList(content, report, "childName_male");
    CheckNameList(content, report, "childName_female");
}

namespace {

bool Ideograph(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

/// The text with its markup, its placeholders and its escaped line breaks taken out.
std::u32string Prose(const std::string& text) {
    std::u32string out;
    char32_t closing = 0;
    const std::u32string codes = engine::ToCodePoints(engine::ReplaceAll(text, "\\n", "\n"));
    for (const char32_t c : codes) {
        if (closing) {
            if (c == closing) closing = 0;
            continue;
        }
        if (c == U'<')
            closing = U'>';
        else if (c == U'{')
            closing = U'}';
        else
            out += c;
    }
    return out;
}

}  // namespace

// A sentence in Chinese is set with full-width marks, as a book would set it: an ASCII "!" or "(" among
// ideographs is a slip. Comma-separated word lists (the name lists) are not sentences and keep theirs.
TABLEPACK_CHECK(text_punctuation) {
    static const std::u32string kHalfWidth = U"!?;:()";
    static const std::u32string kSentenceMarks = U"，。！？";
    for (const auto& [key, text] : content.Texts()) {
        const std::u32string prose = Prose(text);
        if (std::none_of(prose.begin(), prose.end(), Ideograph)) continue;
        const bool sentence = prose.find_first_of(kSentenceMarks) != std::u32string::npos;
        for (std::size_t i = 0; i < prose.size(); ++i) {
            const char32_t c = prose[i];
            const bool slip = kHalfWidth.find(c) != std::u32string::npos || (c == U',' && sentence);
            if (!slip) continue;
            report.Error(
                content.GetSettings().textDir.generic_string(), 0, 0,
                key + " 的中文里用了半角标点「" + engine::FromCodePoints(std::u32string(1, c)) + "」，请换成全角");
            break;
        }
    }
}

// Rice is counted in 石 and tea in 担: a goods name right after 件 says it with the wrong measure word.
TABLEPACK_CHECK(text_measure_words) {
    const auto* goods = content.FindTable("Goods/GoodsData");
    if (!goods) return;
    const auto& texts = content.Texts();
    for (const auto& row : goods->rows) {
        const std::string id = goods->Cell(row, "ID");
        const auto name = texts.find(goods->Cell(row, "name"));
        const auto unit = texts.find("tx_goods_unit_" + id);
        if (name == texts.end() || unit == texts.end() || unit->second == "件") continue;
        const std::string wrong = "件" + name->second;
        for (const auto& [key, text] : texts)
            if (text.find(wrong) != std::string::npos)
                report.Error(content.GetSettings().textDir.generic_string(), 0, 0,
                             key + " 把" + name->second + "论「件」，应论「" + unit->second + "」");
    }
}
