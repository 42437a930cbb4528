/*
 * Fills one BaseData record from the row at the parser's cursor. Cells are found by column name,
 * so the order of columns in the file has no effect. Nothing here moves the cursor, so whoever
 * calls MakeEntity must place it first. A cell that is missing or unreadable becomes 0 through the
 * Util conversions and does not stop the load.
 */
#include "foundation/tables/base_data.h"

BaseData BaseDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    auto f = [&parse](const char* column) { return Util::ToFloat(parse.GetFieldValue(column)); };
    BaseData row;
    // ID is not one of BaseData's own fields; it is inherited from AbstractEntity.
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    // Read as 64 bits: 3000000000 is kept here, but ToInt would turn it into 0 as out of range.
    row.gamblingN = Util::ToLong(parse.GetFieldValue("gamblingN"));
    row.gamblingP = f("gamblingP");
    row.gamblingRate = f("gamblingRate");
    // The one column kept as a double; passing it through f would round it to float precision.
    row.gamblingWinP = Util::ToDouble(parse.GetFieldValue("gamblingWinP"));
    row.nullFereOriginalWeight = f("nullFereOriginalWeight");
    row.appointN = Util::ToLong(parse.GetFieldValue("appointN"));
    row.appointP = f("appointP");
    row.rewardForWatchMovie = Util::ToLong(parse.GetFieldValue("rewardForWatchMovie"));
    row.sealShopItemAddReputation = Util::ToInt(parse.GetFieldValue("sealShopItemAddReputation"));
    row.hasIndustryAddReputation = Util::ToInt(parse.GetFieldValue("hasIndustryAddReputation"));
    row.scienceTreeReputation = Util::ToLong(parse.GetFieldValue("scienceTreeReputation"));
    row.classmatesReunionReward = Util::ToInt(parse.GetFieldValue("classmatesReunionReward"));
    // The text must match the column name exactly, case included. A misspelt name raises no error
    // and leaves the field at 0.
    row.classmatesParamForTotalMoney_A = f("classmatesParamForTotalMoney_A");
    row.classmatesParamForTotalMoney_B = f("classmatesParamForTotalMoney_B");
    row.classmatesParamForTotalMoney_C = f("classmatesParamForTotalMoney_C");
    row.classmatesParamForTotalMoney_D = f("classmatesParamForTotalMoney_D");
    row.classmatesParamForTotalMoney_E = f("classmatesParamForTotalMoney_E");
    row.classmatesParamForReputation_A = f("classmatesParamForReputation_A");
    row.classmatesParamForReputation_B = f("classmatesParamForReputation_B");
    row.classmatesParamForReputation_C = f("classmatesParamForReputation_C");
    row.classmatesParamForReputation_D = f("classmatesParamForReputation_D");
    row.classmatesParamForReputation_E = f("classmatesParamForReputation_E");
    row.classmatesParamForHealth_A = f("classmatesParamForHealth_A");
    row.classmatesParamForHealth_B = f("classmatesParamForHealth_B");
    row.classmatesParamForHealth_C = f("classmatesParamForHealth_C");
    row.classmatesParamForHealth_D = f("classmatesParamForHealth_D");
    row.classmatesParamForHealth_E = f("classmatesParamForHealth_E");
    row.heirloom_rollCopper = Util::ToInt(parse.GetFieldValue("heirloom_rollCopper"));
    row.heirloom_rollSilver = Util::ToInt(parse.GetFieldValue("heirloom_rollSilver"));
    row.heirloom_rollGold = Util::ToInt(parse.GetFieldValue("heirloom_rollGold"));
    row.heirloom_treasureTimeRate = f("heirloom_treasureTimeRate");
    row.heirloom_goodLuckResurgence = f("heirloom_goodLuckResurgence");
    row.FTradeCompetitionCoefficient = Util::ToLong(parse.GetFieldValue("FTradeCompetitionCoefficient"));
    row.heirloom_treasureIdleAboutRate = f("heirloom_treasureIdleAboutRate");
    row.heirloom_treasureRagingStormRate = f("heirloom_treasureRagingStormRate");
    return row;
}
