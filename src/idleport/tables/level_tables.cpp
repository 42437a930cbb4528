/*
 * Turns the text cells of the level tables into typed rows. Each MakeEntity fetches its cells by
 * column name, converts them and returns the finished row by value. The names are plain strings
 * that must match the data's columns, and the compiler cannot check them.
 */
#include "idleport/tables/level_tables.h"

namespace idleport {

using Util::ToDouble;
using Util::ToFloat;
using Util::ToInt;

HookLevel HookLevelDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    HookLevel row;
    // The ID is the key by which HookData looks up a level's cost.
    row.ID = ToInt(parse.GetFieldValue("ID"));
    row.level = ToInt(parse.GetFieldValue("level"));
    row.lvMoney = ToDouble(parse.GetFieldValue("lvMoney"));
    return row;
}

HookCountLevel HookCountLevelDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    HookCountLevel row;
    row.ID = ToInt(parse.GetFieldValue("ID"));
    row.level = ToInt(parse.GetFieldValue("level"));
    row.countValue = ToDouble(parse.GetFieldValue("countValue"));
    row.costMoney = ToDouble(parse.GetFieldValue("costMoney"));
    return row;
}

HookLoadLevel HookLoadLevelDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    HookLoadLevel row;
    row.ID = ToInt(parse.GetFieldValue("ID"));
    row.level = ToInt(parse.GetFieldValue("level"));
    // HookData::GetShipLoad finds this value by list position, so the order of the rows matters
    // here as well as their IDs.
    row.loadValue = ToFloat(parse.GetFieldValue("loadValue"));
    row.costMoney = ToDouble(parse.GetFieldValue("costMoney"));
    return row;
}

HookSpeedLevel HookSpeedLevelDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    HookSpeedLevel row;
    row.ID = ToInt(parse.GetFieldValue("ID"));
    row.level = ToInt(parse.GetFieldValue("level"));
    row.costMoney = ToDouble(parse.GetFieldValue("costMoney"));
    return row;
}

HookPortLevel HookPortLevelDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    HookPortLevel row;
    row.ID = ToInt(parse.GetFieldValue("ID"));
    row.level = ToInt(parse.GetFieldValue("level"));
    row.costPoint = ToDouble(parse.GetFieldValue("costPoint"));
    // Kept as the full percentage; HookData::GetExtraAdd takes off the 100.
    row.extraAdd = ToFloat(parse.GetFieldValue("extraAdd"));
    row.awardPortCount = ToInt(parse.GetFieldValue("awardPortCount"));
    return row;
}

}  // namespace idleport
