// Writes a data table file: the grid of cell texts, header rows included, as the reader expects it.
// The table packer makes every shipped file with it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace GameDataTableWriter {

using Grid = std::vector<std::vector<std::string>>;

/// Every row must have as many cells as the first; a cell holds fewer than 65,536 bytes.
/// Throws std::invalid_argument otherwise.
std::vector<std::uint8_t> Encode(const Grid& rows);
/// The unscrambled, uncompressed payload (counts and cells), for tests and tools.
std::vector<std::uint8_t> Payload(const Grid& rows);

}  // namespace GameDataTableWriter
