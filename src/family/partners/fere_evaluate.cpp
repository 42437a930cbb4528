/*
 * Chooses the game-over text key of a partner from good feeling, marriage and sex. EvaluateKey
 * reads the male keys that Init derives, so Init must run after the table is loaded.
 */
#include "family/partners/fere_evaluate.h"

#include "family/partners/fere_person_base.h"
#include "foundation/tables/row_reader.h"

namespace family {

FereEvaluate FereEvaluateDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    const ReadExcel::RowReader col(parse);
    FereEvaluate row;
    row.ID = col.Int("ID");
    row.fereContent = col.Text("fereContent");
    row.divorceContent = col.Text("divorceContent");
    row.canfereContent = col.Text("canfereContent");
    return row;
}

void FereEvaluateDBModel::Init() {
    for (auto& row : m_lst) {
        // An empty key turns into plain "man", not into an empty male key.
        row.canfereContent_Man = "man" + row.canfereContent;
        row.fereContent_Man = "man" + row.fereContent;
        row.divorceContent_Man = "man" + row.divorceContent;
    }
}

std::string FereEvaluateDBModel::EvaluateKey(const FerePersonBase& fere) {
    if (fere.curGoodFeeling <= 98) return {};
    const auto* row = Instance().Get(fere.ID);
    if (!row) return {};
    const bool female = fere.sex == ::Sex::Female;
    if (fere.tag_Marry) return female ? row->fereContent : row->fereContent_Man;
    // NextGoodFeeling gives 100 only to a married partner, and Divorce_Default leaves the value
    // alone, so 100 without the marriage flag marks a former spouse.
    if (fere.curGoodFeeling == 100) return female ? row->divorceContent : row->divorceContent_Man;
    return female ? row->canfereContent : row->canfereContent_Man;
}

}  // namespace family
