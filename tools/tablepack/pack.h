// The content that the packer reads, and the files it writes.
//
// A table source is content/tables/<Folder>/<Table>.csv: row 1 the column names, row 2 their types (see
// schema.h), row 3 a short description of each column, then one row per record. A text source is
// content/text/<feature>.csv with the columns keyName and CN_content; the picture source is
// content/text/images.csv with keyName and CN_img_Path.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "csv.h"
#include "report.h"
#include "schema.h"

namespace tablepack {

struct Table {
    std::string name;  ///< "Goods/GoodsData"
    std::string file;  ///< the source's path, for reports
    std::vector<std::string> columns, types, descriptions;
    std::vector<ColumnType> columnTypes;
    std::vector<CsvRecord> rows;  ///< the data rows

    /// The column's index, or nothing.
    std::optional<std::size_t> Column(std::string_view columnName) const;
    /// The cell of a row in a named column ("" when the table lacks it).
    const std::string& Cell(const CsvRecord& row, std::string_view columnName) const;
    /// The IDs of the data rows.
    std::set<std::string> Ids() const;
};

struct Settings {
    std::filesystem::path tablesDir;  ///< content/tables
    std::filesystem::path textDir;    ///< content/text
    std::vector<std::filesystem::path> artRoots;
};

/// Everything the checks may look at, read on demand and kept.
class Content {
public:
    Content(Settings settings, Report& report) : m_settings(std::move(settings)), m_report(report) {}

    /// A table by name, checked cell by cell against its types (not yet against other tables).
    const Table* FindTable(const std::string& name);
    /// The merged text keys, and the picture keys.
    const std::map<std::string, std::string>& Texts();
    const std::map<std::string, std::string>& Images();
    Report& Problems() { return m_report; }
    const Settings& GetSettings() const { return m_settings; }

    /// Checks the ids and keys that a table's cells name.
    void CheckReferences(const Table& table);

private:
    void ReadTexts();
    const Table* FindReferenced(const std::string& name);
    Settings m_settings;
    Report& m_report;
    std::map<std::string, std::unique_ptr<Table>> m_tables, m_referenced;
    std::optional<std::map<std::string, std::string>> m_texts, m_images;
    std::map<std::string, std::string> m_textFiles;  // key -> where it was defined
};

/// Reads one source (three header rows, then data) and checks its cells; nothing when it cannot be read.
std::unique_ptr<Table> ReadTable(const std::string& name, const std::filesystem::path& file, Report& report,
                                 bool needsId = true);

/// The grid that goes into a table file: the three header rows, then the data rows.
std::vector<std::vector<std::string>> Grid(const Table& table);
/// Writes a table file, making its folder.
void WriteTableFile(const std::filesystem::path& out, const std::vector<std::vector<std::string>>& grid);

/// The packs: true when written. Text packs gain their traditional column from the simplified one.
bool PackTable(Content& content, const std::string& name, const std::filesystem::path& out);
bool PackConfig(const std::filesystem::path& source, const std::filesystem::path& out, Report& report);
bool PackTexts(Content& content, const std::filesystem::path& out);
bool PackImages(Content& content, const std::filesystem::path& out);
/// Every listed table has its source, no source is unlisted, and every feature's check passes.
bool Verify(Content& content);

/// Simplified to traditional Chinese.
std::string ToTraditional(const std::string& simplified);
/// The text sources of a folder (images.csv aside), in name order.
std::vector<std::filesystem::path> TextSources(const std::filesystem::path& textDir);

}  // namespace tablepack
