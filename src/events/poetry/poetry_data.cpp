/*
 * Builds one entity from one table row, reading each column by name, so the strings here must
 * match the table's headers. The parser is only read at its current row; nothing is stored or
 * checked across rows.
 */
#include "events/poetry/poetry_data.h"

namespace events {

PoetryData PoetryDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    PoetryData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.poetryTopic = Util::ToText(parse.GetFieldValue("poetryTopic"));
    row.selectionOne = Util::ToText(parse.GetFieldValue("selectionOne"));
    row.selectionTow = Util::ToText(parse.GetFieldValue("selectionTow"));
    row.type = Util::ToInt(parse.GetFieldValue("type"));
    row.grade = Util::ToInt(parse.GetFieldValue("grade"));
    return row;
}

PoetryValue PoetryValueDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    PoetryValue row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.name = Util::ToText(parse.GetFieldValue("name"));
    row.level = Util::ToInt(parse.GetFieldValue("level"));
    row.award = Util::ToDouble(parse.GetFieldValue("award"));
    row.cost = Util::ToDouble(parse.GetFieldValue("cost"));
    row.grade = Util::ToInt(parse.GetFieldValue("grade"));
    row.qualification = Util::ToDouble(parse.GetFieldValue("qualification"));
    row.type = Util::ToInt(parse.GetFieldValue("type"));
    return row;
}

}  // namespace events
