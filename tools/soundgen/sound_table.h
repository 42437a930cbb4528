// The sound table's source: every row names a clip that a recipe makes, and every clip has a row.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

/// Rows of RFC 4180 CSV text; throws std::invalid_argument for an unclosed quote.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text);

/// Problems of the table against the clips, one line each ("row 12: ..."); empty when it is sound.
std::vector<std::string> CheckSoundTable(std::string_view csv, const std::set<std::string>& clips);

}  // namespace soundgen
