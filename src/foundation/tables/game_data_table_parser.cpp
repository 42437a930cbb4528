#include "foundation/tables/game_data_table_parser.h"

#include <algorithm>

#include "engine/runtime.h"
#include "foundation/stream/game_memory_stream.h"
#include "foundation/tables/table_key.h"
#include "foundation/tables/zlib_helper.h"

TableLoadError::TableLoadError(std::string file, std::string reason)
    : std::runtime_error(file + "：" + reason), m_file(std::move(file)), m_reason(std::move(reason)) {}

namespace ReadExcel {

namespace {
/// A whole cell takes at least its two-byte length.
constexpr std::uint64_t kLeastBytesPerCell = 2;
/// Cells beyond what the payload holds, read as empty: room for a short payload of a small table. A
/// grid is allocated before it is read, so counts far past the payload would cost their memory at once.
constexpr std::uint64_t kMaxCellsAnyway = 4096;
}  // namespace

GameDataTableParser::GameDataTableParser(const std::string& path) : m_name(path) {
    auto bytes = engine::Runtime::Current().GetPorts().files->ReadContent(path);
    if (!bytes) throw TableLoadError(path, "文件不存在或无法读取");
    Inflate(*bytes);
}

GameDataTableParser::GameDataTableParser(const std::vector<std::uint8_t>& fileBytes, const std::string& name)
    : m_name(name) {
    Inflate(fileBytes);
}

void GameDataTableParser::Inflate(const std::vector<std::uint8_t>& fileBytes) {
    std::vector<std::uint8_t> inflated;
    try {
        inflated = ZlibHelper::DeCompressBytes(fileBytes, kMaxInflatedBytes);
    } catch (const ZlibHelper::Error& error) {
        throw TableLoadError(m_name, std::string("解压失败：") + error.what());
    }
    Decode(std::move(inflated));
}

void GameDataTableParser::Decode(std::vector<std::uint8_t> inflated) {
    TableKey::Apply(inflated);
    Game_MemoryStream stream(std::move(inflated));
    m_Row = stream.ReadInt();
    m_Column = stream.ReadInt();
    if (m_Row < 0 || m_Column < 0) throw TableLoadError(m_name, "行数或列数为负");
    // A payload shorter than its counts is not detected: missing bytes read as zero. Only counts far
    // beyond anything the payload could hold are refused, as their grid alone would exhaust memory.
    // Rows and column names cost room even when the other count is zero, so each counts as one at least.
    const std::uint64_t cells = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(m_Row)) *
                                std::max<std::uint64_t>(1, static_cast<std::uint64_t>(m_Column));
    if (cells > stream.Length() / kLeastBytesPerCell + kMaxCellsAnyway)
        throw TableLoadError(m_name, "行列数超出文件长度");
    m_FieldName.assign(static_cast<std::size_t>(m_Column), std::string());
    m_GameData.assign(static_cast<std::size_t>(m_Row), std::vector<std::string>());
    for (std::int32_t row = 0; row < m_Row; ++row) {
        if (row >= kFirstDataRow) m_GameData[row].resize(static_cast<std::size_t>(m_Column));
        for (std::int32_t column = 0; column < m_Column; ++column) {
            std::string text = stream.ReadUTF8String();
            if (row == 0) {
                if (!text.empty()) m_FieldNameDic[text] = column;
                m_FieldName[column] = std::move(text);
            } else if (row >= kFirstDataRow) {
                m_GameData[row][column] = std::move(text);
            }
        }
    }
}

void GameDataTableParser::Next() {
    if (m_CurRowNo < m_Row) ++m_CurRowNo;
}

Cell GameDataTableParser::GetFieldValue(std::string_view fieldName) const {
    if (m_CurRowNo < kFirstDataRow || m_CurRowNo >= m_Row) return std::nullopt;
    const auto found = m_FieldNameDic.find(std::string(fieldName));
    if (found == m_FieldNameDic.end()) return std::nullopt;
    const auto& row = m_GameData[static_cast<std::size_t>(m_CurRowNo)];
    if (static_cast<std::size_t>(found->second) >= row.size()) return std::nullopt;
    return std::string_view(row[static_cast<std::size_t>(found->second)]);
}

void GameDataTableParser::Dispose() {
    m_FieldNameDic.clear();
    m_FieldName.clear();
    m_GameData.clear();
    m_Row = 0;
}

}  // namespace ReadExcel
