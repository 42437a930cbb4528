// Any bytes as a data table file: the reader either refuses them with a TableLoadError or gives cells
// that can be read in every column of every row.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/tables/game_data_table_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ReadExcel::GameDataTableParser parser(std::vector<std::uint8_t>(data, data + size), "fuzz");
        for (; !parser.Eof(); parser.Next())
            for (const auto& name : parser.FieldName()) (void)parser.GetFieldValue(name);
        parser.Dispose();
    } catch (const TableLoadError&) {
    }
    return 0;
}
