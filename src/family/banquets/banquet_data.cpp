/*
 * Turns rows of the two banquet tables into records by column name, and finds the grade for a
 * reputation. The fields tag_leave and fere are not columns; they keep their defaults here and are
 * set on a life's clones.
 */
#include "family/banquets/banquet_data.h"

#include "family/partners/fere_person_base.h"
#include "foundation/tables/row_reader.h"

namespace family {

BanquetValueData BanquetValueDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    const ReadExcel::RowReader col(parse);
    BanquetValueData row;
    row.ID = col.Int("ID");
    row.grade = col.Int("grade");
    row.maxReputation = col.Int("maxReputation");
    row.minReputation = col.Int("minReputation");
    return row;
}

BanquetData BanquetDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    const ReadExcel::RowReader col(parse);
    BanquetData row;
    row.ID = col.Int("ID");
    row.grade = col.Int("grade");
    row.fereID = col.Int("fereID");
    row.skillID = col.Int("skillID");
    row.cost = col.Double("cost");
    row.awardValue = col.Double("awardValue");
    row.awardDescribe = col.Text("awardDescribe");
    row.failureDescribe = col.Text("failureDescribe");
    row.lobbyDescribe = col.Text("lobbyDescribe");
    row.lobbyHeadDescribe = col.Text("lobbyHeadDescribe");
    row.skillWithoutItemDes = col.Text("skillWithoutItemDes");
    return row;
}

// Both ends of a band belong to it, and the first match in table order wins if bands overlap. With
// bands 0 to 99 and 100 to 299, a reputation of 100 takes the second.
int BanquetGradeOf(int reputation) {
    for (const auto& band : BanquetValueDataDBModel::Instance().GetList())
        if (band.minReputation <= reputation && reputation <= band.maxReputation) return band.grade;
    return 0;
}

}  // namespace family
