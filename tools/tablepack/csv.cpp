/*
 * Turns CSV text into records in a single pass over its bytes, and prints the problems gathered on
 * the way. ReadCsv loads a file and hands its text to ParseCsv, which tracks whether it stands
 * inside quotes. Both return an empty list on failure, which looks the same as an empty file, so a
 * caller must look at the Report to tell them apart.
 */
#include "csv.h"

#include <fstream>
#include <ostream>
#include <sstream>

namespace tablepack {

// Positions count from 1, so 0 means "not known" and is left out: row 3 with column 0 prints as
// file:3.
void Report::Print(std::ostream& out) const {
    for (const auto& p : m_problems) {
        out << p.file;
        if (p.row > 0) out << ':' << p.row;
        if (p.column > 0) out << ':' << p.column;
        out << ": error: " << p.message << '\n';
    }
}

std::vector<CsvRecord> ParseCsv(std::string_view text, const std::string& file, Report& report) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<CsvRecord> records;
    CsvRecord record{1, {}};
    std::string field;
    int line = 1, column = 1;
    bool quoted = false, fieldWasQuoted = false, afterQuote = false;
    std::size_t i = 0;
    auto endField = [&] {
        record.fields.push_back(std::move(field));
        // A moved-from string has no promised content, so it is cleared before the next field.
        field.clear();
        fieldWasQuoted = afterQuote = false;
        ++column;
    };
    auto endRecord = [&] {
        endField();
        // A blank line is no record.
        if (!(record.fields.size() == 1 && record.fields[0].empty() && !fieldWasQuoted)) records.push_back(record);
        // The newline that ends a record is counted only after this call, hence line + 1.
        record = CsvRecord{line + 1, {}};
        column = 1;
    };
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A doubled quote stands for one: "a""b" yields a"b. A single one ends the quoted
                // part.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                    afterQuote = true;
                }
            } else {
                if (c == '\n') ++line;
                field += c;
            }
            continue;
        }
        if (c == ',') {
            endField();
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            // Steps over the LF of a CRLF pair; a CR without one does not end a record.
            if (c == '\r') ++i;
            endRecord();
            ++line;
        } else if (c == '"' && field.empty() && !afterQuote) {
            quoted = fieldWasQuoted = true;
        } else if (afterQuote) {
            report.Error(file, line, column, "引号之后只能是逗号或换行");
            return {};
        } else if (c == '"') {
            report.Error(file, line, column, "未加引号的字段里出现了引号");
            return {};
        } else {
            field += c;
        }
    }
    if (quoted) {
        // Names the line where the record began, since the open quote may have swallowed many
        // lines since.
        report.Error(file, record.line, column, "引号没有闭合");
        return {};
    }
    // Closes a last record that has no line break. After a final line break nothing is pending, so
    // no extra record appears.
    if (!field.empty() || !record.fields.empty() || fieldWasQuoted) endRecord();
    return records;
}

std::vector<CsvRecord> ReadCsv(const std::string& path, Report& report) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report.Error(path, 0, 0, "无法读取文件");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseCsv(text.str(), path, report);
}

}  // namespace tablepack
