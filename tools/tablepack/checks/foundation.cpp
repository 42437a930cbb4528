// The foundation's own content rules: the loader builds the child-name lists from these two texts, and
// every text is set as Chinese prose is set and names things by their one name.
#include <algorithm>
#include <string>
#include <vector>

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

// A figure that brings its sign reads as a figure of its own: "仓位+5", "花销-10%". Glued to a verb it
// reads wrong twice over: "变动-10%" says a change and its direction at once, and "添了+5间" says the
// rise twice.
TABLEPACK_CHECK(text_signed_figures) {
    static const std::vector<std::string> kGlued = {"变动{", "变动+", "变动-"};
    static const std::u32string kRising = U"添多少增减涨跌加降";
    for (const auto& [key, text] : content.Texts()) {
        std::string fault;
        for (const auto& glued : kGlued)
            if (text.find(glued) != std::string::npos) fault = "「变动」后面直接跟着带正负号的数";
        const std::u32string codes = engine::ToCodePoints(text);
        for (std::size_t i = 1; fault.empty() && i + 1 < codes.size(); ++i) {
            if (codes[i] != U'+' && codes[i] != U'-') continue;
            std::size_t verb = i - 1;
            if (codes[verb] == U'了' && verb > 0) --verb;
            const char32_t next = codes[i + 1];
            const bool figure = next == U'{' || next == U'？' || (next >= U'0' && next <= U'9');
            if (figure && kRising.find(codes[verb]) != std::u32string::npos)
                fault = "「" + engine::FromCodePoints(codes.substr(verb, i + 2 - verb)) + "」把增减说了两遍";
        }
        if (!fault.empty()) report.Error(content.GetSettings().textDir.generic_string(), 0, 0, key + " " + fault);
    }
}

// Things the game has one name for: the currency is 元宝 and a rewarded video is 听段说书. An old name
// left in a text tells the player of a thing that seems not to exist.
TABLEPACK_CHECK(text_one_name) {
    struct Name {
        const char* old;
        const char* current;
    };
    static const Name kNames[] = {{"钻石", "元宝"},
                                  {"看段影像", "听段说书"},
                                  {"看段广告", "听段说书"},
                                  {"看影片", "听段说书"},
                                  {"看戏双倍", "听段说书"}};
    for (const auto& [key, text] : content.Texts())
        for (const Name& name : kNames)
            if (text.find(name.old) != std::string::npos)
                report.Error(content.GetSettings().textDir.generic_string(), 0, 0,
                             key + " 说了「" + name.old + "」，游戏里叫「" + name.current + "」");
}
