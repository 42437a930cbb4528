/*
 * Turns a row of the talent point table into an entity, reading its three fields by column name.
 */
#include "core/ending/over_talent_p_data.h"

namespace core {

OverTalentPData OverTalentPDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    OverTalentPData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.judgeValue = Util::ToDouble(parse.GetFieldValue("judgeValue"));
    row.point = Util::ToLong(parse.GetFieldValue("point"));
    return row;
}

}  // namespace core
