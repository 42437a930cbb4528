// RFC 4180 CSV: fields separated by commas, records by CRLF or LF; a field in double quotes may hold
// commas, line breaks and doubled quotes. A UTF-8 byte-order mark at the start is skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report.h"

namespace tablepack {

struct CsvRecord {
    int line = 0;  ///< the line on which the record starts, from 1
    std::vector<std::string> fields;
};

/// Parses a whole file's text; malformed quoting is reported with its line and column.
std::vector<CsvRecord> ParseCsv(std::string_view text, const std::string& file, Report& report);
/// Reads and parses a file; a file that cannot be read is reported.
std::vector<CsvRecord> ReadCsv(const std::string& path, Report& report);

}  // namespace tablepack
