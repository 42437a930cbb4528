// Any bytes as a data table file: the reader either refuses them with a TableLoadError or gives cells
// that can be read in every column of every row.
//
// The first byte chooses the form: odd, the rest is the table's plain grid, scrambled and compressed
// here as the packer writes it, so that the reader's grid rules are reached; even, the rest is the file.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/compress.h"
#include "foundation/tables/game_data_table_parser.h"
#include "foundation/tables/table_key.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::vector<std::uint8_t> file(data + 1, data + size);
    if (data[0] & 1) {
        TableKey::Apply(file);
        // The fastest level: what is reached is the reader, not how small the packer makes a file.
        file = engine::Deflate(file, 1);
    }
    try {
        ReadExcel::GameDataTableParser parser(file, "fuzz");
        for (; !parser.Eof(); parser.Next())
            for (const auto& name : parser.FieldName()) (void)parser.GetFieldValue(name);
        parser.Dispose();
    } catch (const TableLoadError&) {
    }
    return 0;
}
