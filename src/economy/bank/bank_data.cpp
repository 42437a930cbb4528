/*
 * Builds one BankData row from the bank table, fetching each field by its column name and
 * converting it to an integer, text or double.
 */
#include "economy/bank/bank_data.h"

namespace economy {

BankData BankDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    BankData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.name = Util::ToText(parse.GetFieldValue("name"));
    row.reputationLimit = Util::ToInt(parse.GetFieldValue("reputationLimit"));
    // Amounts stay in table units here: a buildCost of 3 is stored as 3 and becomes 300,000,000
    // only through BuildMoney().
    row.buildCost = Util::ToDouble(parse.GetFieldValue("buildCost"));
    row.chargeCost = Util::ToDouble(parse.GetFieldValue("chargeCost"));
    row.asset_init = Util::ToDouble(parse.GetFieldValue("asset_init"));
    row.rate_up = Util::ToDouble(parse.GetFieldValue("rate_up"));
    row.rate_seal = Util::ToDouble(parse.GetFieldValue("rate_seal"));
    row.rate_changeUp = Util::ToDouble(parse.GetFieldValue("rate_changeUp"));
    row.icon_waitBuild = Util::ToText(parse.GetFieldValue("icon_waitBuild"));
    row.icon_builded = Util::ToText(parse.GetFieldValue("icon_builded"));
    return row;
}

}  // namespace economy
