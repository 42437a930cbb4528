#include "family/mood/remarks.h"

#include "core/run/game_data_controller.h"

namespace family {

Remark_Condition_data Remark_Condition_dataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    Remark_Condition_data row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.property = Util::ToText(parse.GetFieldValue("property"));
    row.scope = Util::ToText(parse.GetFieldValue("scope"));
    row.key = Util::ToText(parse.GetFieldValue("key"));
    return row;
}

void Remark_Condition_dataDBModel::Init() {
    auto& thresholds = core::GameDataController::Instance().Remark_Reputation_Datas;
    for (const auto& row : GetList())
        if (row.ID >= kFirstReputationRow) thresholds.push_back(Util::ToInt(row.scope));
}

Remark_Content_data Remark_Content_dataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    Remark_Content_data row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.reputarion = Util::ToText(parse.GetFieldValue("reputarion"));
    row.comment = Util::ToText(parse.GetFieldValue("comment"));
    return row;
}

void Remark_Content_dataDBModel::Init() {
    auto& contents = core::GameDataController::Instance().Remark_Content_Datas;
    for (const auto& row : GetList()) contents[row.reputarion] = row.comment;
}

}  // namespace family
