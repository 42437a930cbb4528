/*
 * Reads the two remark tables and copies them into the run's GameDataController: the thresholds as
 * a list, the remarks as a map by code. RemarkCode answers with a position in that list, so the
 * row order decides which remark is found.
 */
#include "family/mood/remarks.h"

#include "core/run/game_data_controller.h"
#include "foundation/tables/row_reader.h"

namespace family {

Remark_Condition_data Remark_Condition_dataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    const ReadExcel::RowReader col(parse);
    Remark_Condition_data row;
    row.ID = col.Int("ID");
    row.property = col.Text("property");
    row.scope = col.Text("scope");
    row.key = col.Text("key");
    return row;
}

void Remark_Condition_dataDBModel::Init() {
    auto& thresholds = core::GameDataController::Instance().Remark_Reputation_Datas;
    // Appends without clearing, in table order. With thresholds 0, 100 and 500, a reputation of
    // 120 gives code 2.
    for (const auto& row : GetList())
        if (row.ID >= kFirstReputationRow) thresholds.push_back(Util::ToInt(row.scope));
}

Remark_Content_data Remark_Content_dataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    const ReadExcel::RowReader col(parse);
    Remark_Content_data row;
    row.ID = col.Int("ID");
    row.reputarion = col.Text("reputarion");
    row.comment = col.Text("comment");
    return row;
}

void Remark_Content_dataDBModel::Init() {
    auto& contents = core::GameDataController::Instance().Remark_Content_Datas;
    // If a code occurs twice, the later row replaces the earlier one.
    for (const auto& row : GetList()) contents[row.reputarion] = row.comment;
}

}  // namespace family
