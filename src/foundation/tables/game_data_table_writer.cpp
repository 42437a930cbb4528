/*
 * Builds a table file by undoing the reader's steps in reverse: counts and cells first, then the
 * key, then compression.
 */
#include "foundation/tables/game_data_table_writer.h"

#include "foundation/stream/game_memory_stream.h"
#include "foundation/tables/table_key.h"
#include "foundation/tables/zlib_helper.h"

namespace GameDataTableWriter {

std::vector<std::uint8_t> Payload(const Grid& rows) {
    // The first row sets the width. An empty grid has no front(), so it is written as zero rows
    // and zero columns, 8 bytes in all.
    const std::size_t columns = rows.empty() ? 0 : rows.front().size();
    Game_MemoryStream stream;
    stream.WriteInt(static_cast<std::int32_t>(rows.size()));
    stream.WriteInt(static_cast<std::int32_t>(columns));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].size() != columns)
            throw std::invalid_argument("row " + std::to_string(r + 1) + " has " + std::to_string(rows[r].size()) +
                                        " cells, not " + std::to_string(columns));
        for (const auto& cell : rows[r]) {
            // The length is stored in two bytes, so 65,535 is the longest that fits.
            if (cell.size() >= Game_MemoryStream::kMaxShortText)
                throw std::invalid_argument("a cell of row " + std::to_string(r + 1) + " is 65,536 bytes or longer");
            stream.WriteUTF8String(cell);
        }
    }
    return stream.TakeBytes();
}

std::vector<std::uint8_t> Encode(const Grid& rows) {
    auto payload = Payload(rows);
    // Must come before compression, because the reader inflates first and unscrambles after.
    TableKey::Apply(payload);
    return ZlibHelper::CompressBytes(payload);
}

}  // namespace GameDataTableWriter
