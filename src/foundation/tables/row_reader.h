// The current row of a table read by column name, each cell converted as Util's cell conversions do. A
// record class fills its fields through one of these instead of converting each cell by hand.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/tables/game_data_table_parser.h"
#include "foundation/tables/util_convert.h"

namespace ReadExcel {

class RowReader {
public:
    explicit RowReader(const GameDataTableParser& parse) : m_parse(parse) {}

    std::int32_t Int(std::string_view column) const { return Util::ToInt(At(column)); }
    std::int64_t Long(std::string_view column) const { return Util::ToLong(At(column)); }
    float Float(std::string_view column) const { return Util::ToFloat(At(column)); }
    double Double(std::string_view column) const { return Util::ToDouble(At(column)); }
    bool Bool(std::string_view column) const { return Util::ToBool(At(column)); }
    std::string Text(std::string_view column) const { return Util::ToText(At(column)); }

private:
    Cell At(std::string_view column) const { return m_parse.GetFieldValue(column); }

    const GameDataTableParser& m_parse;
};

}  // namespace ReadExcel
