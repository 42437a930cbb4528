// The platform services' content rules: the banned-word table and the three name lists that the naming
// dialog draws from, checked with the game's own filter.
#include <unordered_set>
#include <vector>

#include "checks.h"
#include "engine/text.h"
#include "services/naming/name_filter.h"

namespace {

using tablepack::Content;
using tablepack::Report;

// A missing list is reported and returned empty, so the caller's loops simply have nothing to
// combine. Problems are placed at the text folder, because a text does not carry its source file
// here.
std::vector<std::string> NameList(Content& content, Report& report, const std::string& key) {
    const auto& texts = content.Texts();
    const auto found = texts.find(key);
    const std::string where = content.GetSettings().textDir.generic_string();
    if (found == texts.end()) {
        report.Error(where, 0, 0, "缺少文本 " + key + "，起名时无名可取");
        return {};
    }
    // Both comma forms separate names: half-width commas become full-width ones before the split,
    // so "a,b，c" gives three names.
    auto names = engine::Split(engine::ReplaceAll(found->second, ",", "，"), "，");
    for (const auto& name : names)
        if (name.empty()) report.Error(where, 0, 0, key + " 的名字列表中有空项或多余的逗号");
    return names;
}

}  // namespace

// Builds the banned sets with the filter's own Pieces and tests names with its Passes, so the
// check does not keep a second version of the rules.
TABLEPACK_CHECK(services_names) {
    // One set for each row of the word table, not one merged set, since Passes takes the rows
    // separately. Without the table the list stays empty.
    std::vector<std::unordered_set<std::string>> banned;
    if (const auto* table = content.FindTable("SensitiveWord")) {
        for (const auto& row : table->rows) {
            const std::string cell = table->Cell(row, "word");
            if (cell.empty() || cell.ends_with("、") || cell.ends_with(",") || cell.ends_with("，"))
                report.Error(table->file, row.line, 0, "屏蔽词为空，或以分隔符结尾（会屏蔽空名）");
            const auto pieces = services::NameFilter::Pieces(cell);
            banned.emplace_back(pieces.begin(), pieces.end());
        }
    }
    const auto surnames = NameList(content, report, "lastName");
    const std::string where = content.GetSettings().textDir.generic_string();
    for (const char* key : {"firstName_male", "firstName_female"})
        for (const auto& given : NameList(content, report, key))
            for (const auto& surname : surnames)
                if (!services::NameFilter::Passes(surname + given, banned))
                    report.Error(where, 0, 0, "随机名 " + surname + given + " 会被屏蔽（" + key + "）");
}
