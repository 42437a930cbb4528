/*
 * Loads the banned-word rows and answers whether a name may be used, by handing the sets built in
 * Init to the name filter.
 */
#include "services/naming/sensitive_word.h"

#include "foundation/tables/util_convert.h"
#include "services/naming/name_filter.h"

namespace services {

SensitiveWord SensitiveWordDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    SensitiveWord row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.word = Util::ToText(parse.GetFieldValue("word"));
    return row;
}

void SensitiveWordDBModel::Init() {
    // Emptied first, so that a second Init does not add the rows twice.
    list.clear();
    for (const auto& row : GetList()) {
        const auto pieces = NameFilter::Pieces(row.word);
        // A cell "ab,cd" becomes the set of "ab" and "cd"; the name "abx" matches neither.
        list.emplace_back(pieces.begin(), pieces.end());
    }
}

bool CheckSensitiveWord(std::string_view name) {
    // Before the table is loaded only the protected name is known.
    static const std::vector<std::unordered_set<std::string>> kNone;
    return NameFilter::Passes(name, SensitiveWordDBModel::IsLoaded() ? SensitiveWordDBModel::Instance().list : kNone);
}

}  // namespace services
