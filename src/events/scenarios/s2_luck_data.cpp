/*
 * Fills one luck row from its named columns; the values are neither checked nor sorted here.
 */
#include "events/scenarios/s2_luck_data.h"

namespace events {

DramaSeasonData_S2 DramaSeasonData_S2DBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    DramaSeasonData_S2 row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.sumCurLuck = Util::ToFloat(parse.GetFieldValue("sumCurLuck"));
    row.mul = Util::ToDouble(parse.GetFieldValue("mul"));
    return row;
}

}  // namespace events
