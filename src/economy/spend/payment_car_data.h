// A table of carriages that the game ships but no rule reads.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/tables/abstract_db_model.h"

namespace economy {

// Describes one carriage record and the table model that fills it from a data file, one named
// column per field. The base model asks for the file name and for one entity per parsed row.
class Payment_Car_Data : public AbstractEntity {
public:
    std::string name;
    std::int64_t money = 0;
    // The column in MakeEntity is looked up by a string with this same spelling, so correcting
    // that string alone would no longer match a data file that uses it.
    std::int32_t reputarion = 0;
    std::int32_t health = 0;
    std::int32_t ranking = 0;
    bool tag_show = false;
    std::int32_t childRollProperty = 0;
    std::int32_t dateSucceeRate = 0;
    std::string iconName;
};

class Payment_Car_DataDBModel : public AbstractDBModel<Payment_Car_DataDBModel, Payment_Car_Data> {
public:
    std::string FileName() const override { return "Payment/Payment_Car_Data.data"; }
    // The row is built on the stack and returned by value, so it keeps no tie to the parser.
    Payment_Car_Data MakeEntity(ReadExcel::GameDataTableParser& parse) override {
        Payment_Car_Data row;
        row.ID = Util::ToInt(parse.GetFieldValue("ID"));
        row.name = Util::ToText(parse.GetFieldValue("name"));
        row.money = Util::ToLong(parse.GetFieldValue("money"));
        row.reputarion = Util::ToInt(parse.GetFieldValue("reputarion"));
        row.health = Util::ToInt(parse.GetFieldValue("health"));
        row.ranking = Util::ToInt(parse.GetFieldValue("ranking"));
        row.tag_show = Util::ToBool(parse.GetFieldValue("tag_show"));
        row.childRollProperty = Util::ToInt(parse.GetFieldValue("childRollProperty"));
        row.dateSucceeRate = Util::ToInt(parse.GetFieldValue("dateSucceeRate"));
        row.iconName = Util::ToText(parse.GetFieldValue("iconName"));
        return row;
    }
};

}  // namespace economy
