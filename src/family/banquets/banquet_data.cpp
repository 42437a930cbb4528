#include "family/banquets/banquet_data.h"

#include "family/partners/fere_person_base.h"

namespace family {

BanquetValueData BanquetValueDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    BanquetValueData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.grade = Util::ToInt(parse.GetFieldValue("grade"));
    row.maxReputation = Util::ToInt(parse.GetFieldValue("maxReputation"));
    row.minReputation = Util::ToInt(parse.GetFieldValue("minReputation"));
    return row;
}

BanquetData BanquetDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    using namespace Util;
    const auto text = [&](const char* column) { return ToText(parse.GetFieldValue(column)); };
    BanquetData row;
    row.ID = ToInt(parse.GetFieldValue("ID"));
    row.grade = ToInt(parse.GetFieldValue("grade"));
    row.fereID = ToInt(parse.GetFieldValue("fereID"));
    row.skillID = ToInt(parse.GetFieldValue("skillID"));
    row.cost = ToDouble(parse.GetFieldValue("cost"));
    row.awardValue = ToDouble(parse.GetFieldValue("awardValue"));
    row.awardDescribe = text("awardDescribe");
    row.failureDescribe = text("failureDescribe");
    row.lobbyDescribe = text("lobbyDescribe");
    row.lobbyHeadDescribe = text("lobbyHeadDescribe");
    row.skillWithoutItemDes = text("skillWithoutItemDes");
    return row;
}

int BanquetGradeOf(int reputation) {
    for (const auto& band : BanquetValueDataDBModel::Instance().GetList())
        if (band.minReputation <= reputation && reputation <= band.maxReputation) return band.grade;
    return 0;
}

}  // namespace family
