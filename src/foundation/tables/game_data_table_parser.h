// The reader of one data table file. The file is a zlib stream; inflated, it is scrambled with the table
// key from its first byte; unscrambled, it holds int32 R (rows, the three header rows included), int32 C
// (columns) and R x C cells, row after row, each a uint16 byte count and that many bytes of UTF-8.
// Row 0 names the columns; rows 1 and 2 are further header rows that the game drops.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// A table that could not be read: its file below the data folder and why. The loader shows both.
class TableLoadError : public std::runtime_error {
public:
    TableLoadError(std::string file, std::string reason);
    const std::string& File() const { return m_file; }
    const std::string& Reason() const { return m_reason; }

private:
    std::string m_file;
    std::string m_reason;
};

namespace ReadExcel {

/// A cell's text, or nothing: an unknown column, or a cursor off the data rows.
using Cell = std::optional<std::string_view>;

class GameDataTableParser {
public:
    static constexpr std::int32_t kFirstDataRow = 3;
    /// The most a table file may inflate to. The largest table of the game, the language pack, inflates
    /// to about 300 KB; fifty times that leaves room to grow while a few kilobytes of damaged or hostile
    /// stream can no longer take gigabytes and seconds.
    static constexpr std::size_t kMaxInflatedBytes = 16 * 1024 * 1024;

    /// Reads the whole file at a "/"-separated path below the read-only data folder, such as
    /// "AutoCreate/Goods/GoodsData.data". Throws TableLoadError for a missing, damaged or truncated file.
    explicit GameDataTableParser(const std::string& path);
    /// Reads a file's bytes; `name` is only used in errors.
    GameDataTableParser(const std::vector<std::uint8_t>& fileBytes, const std::string& name);

    const std::vector<std::string>& FieldName() const { return m_FieldName; }
    std::int32_t RowCount() const { return m_Row; }

    /// True when the cursor stands at or beyond the row count.
    bool Eof() const { return m_CurRowNo >= m_Row; }
    /// The next row; at the end the cursor stays.
    void Next();
    std::int32_t CurrentRow() const { return m_CurRowNo; }
    /// The current row's cell in the named column. Column names are case-sensitive; the later of two
    /// equal names wins; an empty name cannot be looked up. Never fails.
    Cell GetFieldValue(std::string_view fieldName) const;
    /// Clears the names and the grid.
    void Dispose();

private:
    void Inflate(const std::vector<std::uint8_t>& fileBytes);
    void Decode(std::vector<std::uint8_t> inflated);

    std::int32_t m_Row = 0;
    std::int32_t m_Column = 0;
    std::vector<std::string> m_FieldName;
    std::vector<std::vector<std::string>> m_GameData;
    std::int32_t m_CurRowNo = kFirstDataRow;
    std::unordered_map<std::string, std::int32_t> m_FieldNameDic;
    std::string m_name;
};

}  // namespace ReadExcel
