// The clips whose events drive the game are data: clips.csv in the data folder, one clip a row with
// its name, length in seconds, whether it loops (yes/no) and its events as "time:name;time:name".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip.h"

namespace ClipTable {

inline constexpr const char* kFile = "clips.csv";

/// A fault of the file, with the row (from 1, the header being row 1) and column it lies in.
class Error : public std::runtime_error {
public:
    Error(int row, int column, const std::string& why);
    int Row() const { return m_row; }
    int Column() const { return m_column; }

private:
    int m_row;
    int m_column;
};

/// The clips of a file's text. A name given twice, a bad number, a loop cell other than yes or no, an
/// event outside its clip or a missing column throws Error.
std::vector<engine::Clip> Parse(std::string_view text);
/// Reads the file from the runtime's data folder into its clip library; a missing file throws.
void Load(engine::Runtime& runtime);

}  // namespace ClipTable
