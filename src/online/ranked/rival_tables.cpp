/*
 * Reads the two rival tables and joins them. Each MakeEntity turns one parsed row into an entity,
 * column by column, and leaves derived members at their defaults. Init then walks the loaded rows
 * in place to fill them. It looks profiles up in the income model's shared instance, so that table
 * has to be loaded first, or the links are not found.
 */
#include "online/ranked/rival_tables.h"

#include "online/ranked/qualify_levels.h"

namespace online {

QualifyingRivalIncomeRate QualifyingRivalIncomeRateDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    QualifyingRivalIncomeRate row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.rate1 = Util::ToFloat(parse.GetFieldValue("rate1"));
    row.incomeRateMin_rate1 = Util::ToFloat(parse.GetFieldValue("incomeRateMin_rate1"));
    row.incomeRateMax_rate1 = Util::ToFloat(parse.GetFieldValue("incomeRateMax_rate1"));
    row.rate2 = Util::ToFloat(parse.GetFieldValue("rate2"));
    row.incomeRateMin_rate2 = Util::ToFloat(parse.GetFieldValue("incomeRateMin_rate2"));
    row.incomeRateMax_rate2 = Util::ToFloat(parse.GetFieldValue("incomeRateMax_rate2"));
    row.rate3 = Util::ToFloat(parse.GetFieldValue("rate3"));
    row.incomeRateMin_rate3 = Util::ToFloat(parse.GetFieldValue("incomeRateMin_rate3"));
    row.incomeRateMax_rate3 = Util::ToFloat(parse.GetFieldValue("incomeRateMax_rate3"));
    return row;
}

// The level enums stay None and the two profile links stay null here; a row is complete only once
// Init has run over it.
QualifyingRivalCharacter QualifyingRivalCharacterDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    QualifyingRivalCharacter row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.name = Util::ToText(parse.GetFieldValue("name"));
    row.enumName_bigLv = Util::ToText(parse.GetFieldValue("enumName_bigLv"));
    row.enumName_smallLv = Util::ToText(parse.GetFieldValue("enumName_smallLv"));
    row.initMoneyCoefficient = Util::ToDouble(parse.GetFieldValue("initMoneyCoefficient"));
    row.initMoneyMin = Util::ToInt(parse.GetFieldValue("initMoneyMin"));
    row.initMoneyMax = Util::ToInt(parse.GetFieldValue("initMoneyMax"));
    row.rushMin = Util::ToFloat(parse.GetFieldValue("rushMin"));
    row.rushMax = Util::ToFloat(parse.GetFieldValue("rushMax"));
    row.exRushMin = Util::ToFloat(parse.GetFieldValue("exRushMin"));
    row.exRushMax = Util::ToFloat(parse.GetFieldValue("exRushMax"));
    row.rushIncomeID = Util::ToInt(parse.GetFieldValue("rushIncomeID"));
    row.keepIncomeID = Util::ToInt(parse.GetFieldValue("keepIncomeID"));
    row.retiredMin = Util::ToInt(parse.GetFieldValue("retiredMin"));
    row.retiredMax = Util::ToInt(parse.GetFieldValue("retiredMax"));
    return row;
}

// Overwrites the derived members each time it runs, so it can be repeated after a reload. The
// links are plain pointers that the row does not own: if the income table's rows are replaced, run
// this again before using them.
void QualifyingRivalCharacterDBModel::Init() {
    const auto& rates = QualifyingRivalIncomeRateDBModel::Instance();
    for (auto& row : m_lst) {
        row.bigLv = ParseBigLevel(row.enumName_bigLv);
        row.smallLv = ParseSmallLevel(row.enumName_smallLv);
        row.rushIncomeData = rates.Get(row.rushIncomeID);
        row.keepIncomeData = rates.Get(row.keepIncomeID);
    }
}

}  // namespace online
