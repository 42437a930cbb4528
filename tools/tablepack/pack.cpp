/*
 * Loads tables, texts and pictures from CSV sources, checks them and writes them out as encoded
 * table files. Content reads a source when it is first asked for and keeps it, so the packing
 * commands and the content checks share one copy and one Report. Problems pile up in that Report
 * instead of stopping at the first. Each packing function ends in Finish, which writes the output
 * only if no error was reported, while Verify goes over the whole set and packs nothing.
 */
#include "pack.h"

#include <opencc/opencc.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "checks.h"
#include "engine/text.h"
#include "foundation/tables/game_data_table_writer.h"
#include "foundation/tables/record_tables.h"

namespace tablepack {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kHeaderRows = 3;
// Counts UTF-8 bytes, not characters: at three bytes each, 21845 Chinese characters fill a cell.
constexpr std::size_t kMaxCellBytes = 65535;
// Lies in the text folder beside the text files but has other columns, so TextSources leaves it
// out and Content::Images reads it.
constexpr const char* kImagesFile = "images.csv";

std::string Where(const fs::path& path) { return path.generic_string(); }

/// The values of a cell: one, or the pieces of a list.
std::vector<std::string> Values(const ColumnType& type, const std::string& cell) {
    if (!type.listSeparator) return {cell};
    return engine::Split(cell, std::string(1, *type.listSeparator));
}

/// Checks one source's header and cells; true when it may be used.
bool CheckCells(Table& table, Report& report, bool needsId) {
    // Besides checking, this fills columnTypes, one entry for each column. The types row must
    // already be as long as the names row, which ReadTable makes sure of.
    const std::size_t width = table.columns.size();
    std::set<std::string> names;
    for (std::size_t c = 0; c < width; ++c) {
        const int column = static_cast<int>(c + 1);
        if (table.columns[c].empty()) report.Error(table.file, 1, column, "列名为空");
        if (!names.insert(table.columns[c]).second)
            report.Error(table.file, 1, column, "列名重复：" + table.columns[c]);
        const auto type = ParseColumnType(table.types[c]);
        if (!type) {
            report.Error(table.file, 2, column, "未知的列类型：\"" + table.types[c] + "\"");
            // An unknown type still gets a default entry; without it, every later column would be
            // checked against its neighbour's type.
            table.columnTypes.emplace_back();
        } else {
            table.columnTypes.push_back(*type);
        }
    }
    const auto id = table.Column("ID");
    // The ID must be a single int, not a list. The test for a missing column comes first because
    // the others index with it.
    if (needsId && (!id || table.columnTypes[*id].base != BaseType::Int || table.columnTypes[*id].listSeparator))
        report.Error(table.file, 1, 0, "配置表需要一列类型为 int 的 ID");
    // Maps each ID to the line where it first stood, for the message about repeats. IDs are
    // compared as text, not as numbers.
    std::map<std::string, int> ids;
    for (const auto& row : table.rows) {
        if (row.fields.size() != width) {
            report.Error(
                table.file, row.line, 0,
                "有 " + std::to_string(row.fields.size()) + " 个字段，表头有 " + std::to_string(width) + " 列");
            // A row of the wrong width is left here, because the code below indexes its fields by
            // the header's columns.
            continue;
        }
        for (std::size_t c = 0; c < width; ++c) {
            const int column = static_cast<int>(c + 1);
            const std::string& cell = row.fields[c];
            if (!engine::IsValidUtf8(cell)) report.Error(table.file, row.line, column, "不是有效的 UTF-8");
            if (cell.size() > kMaxCellBytes) report.Error(table.file, row.line, column, "单元格超过 65535 字节");
            if (cell.empty()) {
                if (needsId && id && c == *id) report.Error(table.file, row.line, column, "ID 为空");
                // An empty cell is allowed in any column but a required ID, and is not held
                // against the column's type.
                continue;
            }
            for (const auto& value : Values(table.columnTypes[c], cell)) {
                if (value.empty()) {
                    report.Error(table.file, row.line, column, "列表中有空项：\"" + cell + "\"");
                    // One report per cell is enough, so the first bad piece ends the loop.
                    break;
                }
                if (auto problem = CheckValue(table.columnTypes[c].base, value)) {
                    report.Error(table.file, row.line, column, table.columns[c] + "：" + *problem);
                    break;
                }
            }
        }
        if (needsId && id && !row.fields[*id].empty()) {
            const auto [at, fresh] = ids.emplace(row.fields[*id], row.line);
            if (!fresh)
                report.Error(table.file, row.line, static_cast<int>(*id + 1),
                             "ID " + row.fields[*id] + " 与第 " + std::to_string(at->second) + " 行重复");
        }
    }
    return true;
}

/// A two-column key file of the text folder: key column, value column.
struct KeyFile {
    std::string file;
    std::vector<std::pair<CsvRecord, std::pair<std::string, std::string>>> entries;
};

// Nothing comes back when the header is unusable. Problems in single rows are only reported, and
// their entries are still returned unless the width is wrong, so callers must cope with empty keys
// and values.
std::optional<KeyFile> ReadKeyFile(const fs::path& path, const char* keyColumn, const char* valueColumn,
                                   Report& report) {
    const auto records = ReadCsv(path.string(), report);
    KeyFile result{Where(path), {}};
    if (records.empty()) {
        report.Error(result.file, 0, 0, "文件为空，至少要有表头");
        return std::nullopt;
    }
    const auto& header = records.front().fields;
    // Columns are found by name, so their order is free and further columns do no harm.
    const auto find = [&header](const char* name) -> std::optional<std::size_t> {
        const auto at = std::find(header.begin(), header.end(), name);
        if (at == header.end()) return std::nullopt;
        return static_cast<std::size_t>(at - header.begin());
    };
    const auto key = find(keyColumn), value = find(valueColumn);
    if (!key || !value) {
        report.Error(result.file, 1, 0, std::string("表头应有 ") + keyColumn + " 和 " + valueColumn);
        return std::nullopt;
    }
    for (std::size_t r = 1; r < records.size(); ++r) {
        const auto& record = records[r];
        if (record.fields.size() != header.size()) {
            report.Error(result.file, record.line, 0, "字段数与表头不符");
            continue;
        }
        result.entries.push_back({record, {record.fields[*key], record.fields[*value]}});
        // These refer into the entry just added and hold only until the next push_back, that is,
        // for this round of the loop.
        const auto& [k, v] = result.entries.back().second;
        const int keyCol = static_cast<int>(*key + 1), valueCol = static_cast<int>(*value + 1);
        if (k.empty()) report.Error(result.file, record.line, keyCol, "键名为空");
        if (k.find("//") != std::string::npos) report.Error(result.file, record.line, keyCol, "键名不能含有 //：" + k);
        if (v.empty()) report.Error(result.file, record.line, valueCol, k + " 的内容为空");
        if (!engine::IsValidUtf8(k) || !engine::IsValidUtf8(v))
            report.Error(result.file, record.line, 0, "不是有效的 UTF-8");
        if (v.size() > kMaxCellBytes) report.Error(result.file, record.line, valueCol, "内容超过 65535 字节");
    }
    return result;
}

bool PictureExists(const Settings& settings, const std::string& path) {
    for (const auto& root : settings.artRoots)
        for (const char* suffix : {"", ".svg", ".png"}) {
            std::error_code ignored;
            if (fs::is_regular_file(root / (path + suffix), ignored)) return true;
        }
    return false;
}

}  // namespace

std::optional<std::size_t> Table::Column(std::string_view columnName) const {
    const auto at = std::find(columns.begin(), columns.end(), columnName);
    if (at == columns.end()) return std::nullopt;
    return static_cast<std::size_t>(at - columns.begin());
}

// An absent column, a short row and an empty cell all look the same to the caller. The empty
// string is static because a reference is returned and must outlive the call.
const std::string& Table::Cell(const CsvRecord& row, std::string_view columnName) const {
    static const std::string kNone;
    const auto column = Column(columnName);
    return column && *column < row.fields.size() ? row.fields[*column] : kNone;
}

// A row without an ID adds an empty string; CheckReferences skips empty values, so that entry
// matches nothing.
std::set<std::string> Table::Ids() const {
    std::set<std::string> ids;
    for (const auto& row : rows) ids.insert(Cell(row, "ID"));
    return ids;
}

// Returns null only when the header cannot be used. A table with bad cells is still returned, with
// its problems in the report, so having a table does not mean that its contents are right.
std::unique_ptr<Table> ReadTable(const std::string& name, const fs::path& file, Report& report, bool needsId) {
    auto records = ReadCsv(file.string(), report);
    auto table = std::make_unique<Table>();
    table->name = name;
    table->file = Where(file);
    if (records.size() < kHeaderRows) {
        report.Error(table->file, 0, 0, "需要三行表头：列名、类型、说明");
        return nullptr;
    }
    table->columns = records[0].fields;
    table->types = records[1].fields;
    table->descriptions = records[2].fields;
    if (table->types.size() != table->columns.size() || table->descriptions.size() != table->columns.size()) {
        // Names the types row if that is the one of the wrong length, otherwise the descriptions
        // row.
        report.Error(table->file, table->types.size() != table->columns.size() ? 2 : 3, 0, "表头各行列数不同");
        return nullptr;
    }
    // Moves the data rows out of records, which must not be used for them afterwards.
    table->rows.assign(std::make_move_iterator(records.begin() + kHeaderRows), std::make_move_iterator(records.end()));
    CheckCells(*table, report, needsId);
    return table;
}

// A missing file gives null without a report; whether that is an error is up to the caller. The
// null is stored too, so the file is looked for once. The table belongs to the map and the pointer
// stays good while Content lives.
const Table* Content::FindTable(const std::string& name) {
    if (auto found = m_tables.find(name); found != m_tables.end()) return found->second.get();
    const fs::path file = m_settings.tablesDir / (name + ".csv");
    std::unique_ptr<Table> table;
    if (fs::exists(file)) table = ReadTable(name, file, m_report);
    return (m_tables[name] = std::move(table)).get();
}

const Table* Content::FindReferenced(const std::string& name) {
    // A table read only for its IDs reports its own problems in its own command, not in this one.
    if (auto found = m_tables.find(name); found != m_tables.end()) return found->second.get();
    // Kept apart from m_tables because these tables were read with their problems dropped. If
    // FindTable is later asked for the same name, it reads the file again and reports them.
    if (auto found = m_referenced.find(name); found != m_referenced.end()) return found->second.get();
    const fs::path file = m_settings.tablesDir / (name + ".csv");
    std::unique_ptr<Table> table;
    Report ignored;
    if (fs::exists(file)) table = ReadTable(name, file, ignored);
    return (m_referenced[name] = std::move(table)).get();
}

void Content::ReadTexts() {
    // Creates the map before reading, so sources that fail leave an empty or partial map and are
    // not read and reported again on the next call.
    m_texts.emplace();
    for (const auto& source : TextSources(m_settings.textDir)) {
        const auto keys = ReadKeyFile(source, "keyName", "CN_content", m_report);
        if (!keys) continue;
        for (const auto& [record, entry] : keys->entries) {
            const auto& [key, text] = entry;
            if (key.empty()) continue;
            const std::string here = keys->file + ":" + std::to_string(record.line);
            // Remembers where each key was first seen, across all files. The first text wins and a
            // later one is only reported.
            if (const auto [at, fresh] = m_textFiles.emplace(key, here); !fresh) {
                m_report.Error(keys->file, record.line, 1, "键名重复：" + key + "（已见于 " + at->second + "）");
                continue;
            }
            (*m_texts)[key] = text;
        }
    }
}

const std::map<std::string, std::string>& Content::Texts() {
    if (!m_texts) ReadTexts();
    return *m_texts;
}

const std::map<std::string, std::string>& Content::Images() {
    if (m_images) return *m_images;
    // Set before the early returns below: a folder without images.csv simply means no pictures,
    // and that answer is kept.
    m_images.emplace();
    const fs::path source = m_settings.textDir / kImagesFile;
    if (!fs::exists(source)) return *m_images;
    const auto keys = ReadKeyFile(source, "keyName", "CN_img_Path", m_report);
    if (!keys) return *m_images;
    for (const auto& [record, entry] : keys->entries) {
        const auto& [key, path] = entry;
        if (key.empty()) continue;
        // As with texts, the first path is kept for a repeated key, but the picture of the later
        // row is still looked for.
        if (!m_images->emplace(key, path).second) m_report.Error(keys->file, record.line, 1, "键名重复：" + key);
        if (!path.empty() && !PictureExists(m_settings, path))
            m_report.Error(keys->file, record.line, 2, "找不到图片：" + path);
    }
    return *m_images;
}

// Checks that what the cells point to exists: IDs in other tables, text keys and picture keys. It
// relies on the columnTypes that ReadTable filled in.
void Content::CheckReferences(const Table& table) {
    for (std::size_t c = 0; c < table.columnTypes.size(); ++c) {
        const auto& type = table.columnTypes[c];
        const int column = static_cast<int>(c + 1);
        const Table* target = nullptr;
        std::set<std::string> ids;
        if (!type.reference.empty()) {
            // A table that refers to itself uses the copy in hand instead of reading its file a
            // second time.
            target = type.reference == table.name ? &table : FindReferenced(type.reference);
            if (!target) {
                m_report.Error(table.file, 2, column, "引用的配置表不存在：" + type.reference);
                continue;
            }
            ids = target->Ids();
        }
        // Columns that point nowhere are passed over, so texts and pictures are loaded only when a
        // filled cell of a Key or Img column asks for them.
        if (type.reference.empty() && type.base != BaseType::Key && type.base != BaseType::Img) continue;
        for (const auto& row : table.rows) {
            // Rows of the wrong width and empty pieces are reported by the cell checks already.
            if (row.fields.size() != table.columns.size() || row.fields[c].empty()) continue;
            for (const auto& value : Values(type, row.fields[c])) {
                if (value.empty()) continue;
                if (target && !ids.contains(value)) {
                    m_report.Error(table.file, row.line, column, "未知的 ID " + value + "（" + type.reference + "）");
                } else if (type.base == BaseType::Key && !Texts().contains(value)) {
                    m_report.Error(table.file, row.line, column, "文本包中没有键 " + value);
                } else if (type.base == BaseType::Img && !Images().contains(value)) {
                    m_report.Error(table.file, row.line, column, "图片包中没有键 " + value);
                }
            }
        }
    }
}

// Puts the header rows back in the order ReadTable took them from the source: names, types,
// descriptions, then data.
std::vector<std::vector<std::string>> Grid(const Table& table) {
    std::vector<std::vector<std::string>> grid{table.columns, table.types, table.descriptions};
    for (const auto& row : table.rows) grid.push_back(row.fields);
    return grid;
}

void WriteTableFile(const fs::path& out, const std::vector<std::vector<std::string>>& grid) {
    const auto bytes = GameDataTableWriter::Encode(grid);
    if (out.has_parent_path()) fs::create_directories(out.parent_path());
    // Written beside the target and renamed at the end, so a write that fails halfway does not
    // leave a broken file under the real name.
    const fs::path temporary = out.string() + ".tmp";
    {
        // The enclosing block closes the stream before the rename, so the buffered bytes are
        // handed over first.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, out);
}

namespace {
// The grid comes as a function so that it is built only when it will be written. Passing an empty
// function is allowed only once an error is in the report, because calling it would throw.
bool Finish(Report& report, const fs::path& out, const std::function<std::vector<std::vector<std::string>>()>& grid) {
    std::error_code ignored;
    if (!report.Ok()) {
        fs::remove(out, ignored);  // no stale file survives a failed build
        return false;
    }
    WriteTableFile(out, grid());
    return true;
}
}  // namespace

// References are checked only for a table that could be read, but an error from any step keeps the
// output from being written.
bool PackTable(Content& content, const std::string& name, const fs::path& out) {
    auto& report = content.Problems();
    if (!RecordTables::IsRecordTable(name))
        report.Error(Where(content.GetSettings().tablesDir / (name + ".csv")), 0, 0, "不在配置表清单中：" + name);
    const Table* table = content.FindTable(name);
    if (!table) {
        // A null table with problems already reported needs no second message. With none reported
        // the file was missing, and the error added here is also what lets Finish take an empty
        // function.
        if (report.Ok())
            report.Error(Where(content.GetSettings().tablesDir / (name + ".csv")), 0, 0, "缺少配置表源文件");
        return Finish(report, out, {});
    }
    content.CheckReferences(*table);
    return Finish(report, out, [table] { return Grid(*table); });
}

// Works without Content: a config source has no required ID and its references are not looked up.
bool PackConfig(const fs::path& source, const fs::path& out, Report& report) {
    auto table = ReadTable(source.stem().string(), source, report, false);
    if (table && (!table->Column("keyName") || !table->Column("config_content")))
        report.Error(table->file, 1, 0, "表头应有 keyName 和 config_content");
    // ReadTable has reported the reason whenever it returns null, so the empty function is never
    // called.
    if (!table) return Finish(report, out, {});
    return Finish(report, out, [&table] { return Grid(*table); });
}

bool PackTexts(Content& content, const fs::path& out) {
    const auto& texts = content.Texts();
    return Finish(content.Problems(), out, [&texts] {
        std::vector<std::vector<std::string>> grid{
            {"keyName", "CN_content", "TW_content"}, {"string", "string", "string"}, {"键名", "简体中文", "繁体中文"}};
        // The map is sorted by key, so the output order does not depend on which file a text came
        // from. The traditional column is made here and has no source of its own.
        for (const auto& [key, text] : texts) grid.push_back({key, text, ToTraditional(text)});
        return grid;
    });
}

bool PackImages(Content& content, const fs::path& out) {
    const auto& images = content.Images();
    return Finish(content.Problems(), out, [&images] {
        std::vector<std::vector<std::string>> grid{{"keyName", "CN_img_Path", "TW_img_Path"},
                                                   {"string", "string", "string"},
                                                   {"键名", "简体图片", "繁体图片"}};
        // Both languages get the same picture.
        for (const auto& [key, path] : images) grid.push_back({key, path, path});
        return grid;
    });
}

// Compares the table list and the folder in both directions: each listed table must have a file,
// and each CSV file under the folder must be listed.
bool Verify(Content& content) {
    auto& report = content.Problems();
    const auto& dir = content.GetSettings().tablesDir;
    for (const auto name : RecordTables::kNames) {
        const std::string table(name);
        if (!fs::exists(dir / (table + ".csv"))) {
            report.Error(Where(dir / (table + ".csv")), 0, 0, "缺少配置表源文件");
            continue;
        }
        // Null here means an unusable header, which is already reported, since the file is known
        // to exist.
        if (const Table* read = content.FindTable(table)) content.CheckReferences(*read);
    }
    if (fs::exists(dir)) {
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (entry.path().extension() != ".csv") continue;
            // Turns a path back into a table name: Talent/TalentData.csv under the folder becomes
            // Talent/TalentData.
            const std::string name = fs::relative(entry.path(), dir).replace_extension().generic_string();
            if (!RecordTables::IsRecordTable(name))
                report.Error(Where(entry.path()), 0, 0, "不在配置表清单中：" + name);
        }
    }
    // Called for their reports: faults in text and picture sources must show even if no table
    // refers to them.
    content.Texts();
    content.Images();
    // The checks run even when errors are already known, so they must put up with missing tables
    // and bad cells.
    RunChecks(content);
    return report.Ok();
}

std::string ToTraditional(const std::string& simplified) {
    // Opened at the first call and kept for the rest of the run, as loading the conversion data
    // for each text would be slow. If opening throws, the static stays unset and the next call
    // tries again.
    static const opencc_t converter = [] {
        const opencc_t made = opencc_open("s2t.json");
        // OpenCC's C interface signals a failed open with -1 cast to the handle type, not with
        // null.
        if (made == reinterpret_cast<opencc_t>(-1)) throw std::runtime_error("OpenCC 无法打开 s2t.json");
        return made;
    }();
    char* converted = opencc_convert_utf8(converter, simplified.c_str(), simplified.size());
    if (!converted) throw std::runtime_error(std::string("OpenCC 转换失败：") + opencc_error());
    // The buffer belongs to the caller and must go back through OpenCC's own free function, so the
    // text is copied first.
    std::string result(converted);
    opencc_convert_utf8_free(converted);
    return result;
}

// Looks at the top level of the folder only; a folder that does not exist gives no sources.
std::vector<fs::path> TextSources(const fs::path& textDir) {
    std::vector<fs::path> sources;
    if (!fs::exists(textDir)) return sources;
    for (const auto& entry : fs::directory_iterator(textDir))
        if (entry.path().extension() == ".csv" && entry.path().filename() != kImagesFile)
            sources.push_back(entry.path());
    // Directory order is unspecified. Sorting fixes which file counts as first when a key is
    // repeated, and keeps the order of the reports steady between machines.
    std::sort(sources.begin(), sources.end());
    return sources;
}

}  // namespace tablepack
