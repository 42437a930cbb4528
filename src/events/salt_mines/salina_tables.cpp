/*
 * Turns rows of the three salt-mine tables into entities, one MakeEntity per table. Each cell is
 * fetched by its column name, so the order of the columns doesn't matter, but a renamed column
 * must be renamed here too.
 */
#include "events/salt_mines/salina_tables.h"

namespace events {

SalinaConfigData SalinaConfigDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    auto i = [&parse](const char* column) { return Util::ToInt(parse.GetFieldValue(column)); };
    auto f = [&parse](const char* column) { return Util::ToFloat(parse.GetFieldValue(column)); };
    SalinaConfigData row;
    row.ID = i("ID");
    row.A_risk = i("A_risk");
    row.B_risk = i("B_risk");
    row.P_money = i("P_money");
    row.K_1 = f("K_1");
    row.K_2 = f("K_2");
    row.N_1 = i("N_1");
    row.N_2 = i("N_2");
    row.cost_K = f("cost_K");
    row.coalRisk_K_min = i("coalRisk_K_min");
    row.coalRisk_K_max = i("coalRisk_K_max");
    return row;
}

// Copies field by field and leaves out the ID, so a field added to SalinaEvent must be added here
// as well or a mine's copy will lack it.
SalinaEvent SalinaEvent::CopyOf(const SalinaEvent& row) {
    SalinaEvent copy;
    copy.event_name = row.event_name;
    copy.event_description = row.event_description;
    copy.event_K = row.event_K;
    copy.year = row.year;
    return copy;
}

SalinaEvent SalinaEventDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    SalinaEvent row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.event_name = Util::ToText(parse.GetFieldValue("event_name"));
    row.event_description = Util::ToText(parse.GetFieldValue("event_description"));
    row.event_K = Util::ToInt(parse.GetFieldValue("event_K"));
    // A cell of 3 shuts the mine for three years, while 100 equals kSealed and closes it for good.
    row.year = Util::ToInt(parse.GetFieldValue("year"));
    return row;
}

SalinaExploitState SalinaExploitStateDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    SalinaExploitState row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.exploit_name = Util::ToText(parse.GetFieldValue("exploit_name"));
    // Read as a float because it is a share: 0.25 extracts a quarter of the starting reserves in a
    // year.
    row.output_K = Util::ToFloat(parse.GetFieldValue("output_K"));
    row.risk_K = Util::ToInt(parse.GetFieldValue("risk_K"));
    return row;
}

}  // namespace events
