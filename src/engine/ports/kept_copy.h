// The copy of the preference store kept in a file of its own, beside the store: damage to the store's
// file cannot reach it. It is written whole and renamed into place, and it carries a checksum, so a copy
// that reads at all reads as it was written.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using StoredValue = std::variant<std::string, long long, double>;
using StoredValues = std::map<std::string, StoredValue>;

/// Writes the values to `file`, replacing what it held only once they are all on the disk. False, with
/// the reason, when they could not be written; the previous copy then stays.
bool WriteKeptCopy(const std::filesystem::path& file, const StoredValues& values, std::string& reason);

/// Writes bytes to `file` through a file beside it that is renamed into place once it is on the disk.
bool WriteFileWhole(const std::filesystem::path& file, std::string_view bytes, std::string& reason);

/// The values a copy holds; nullopt, with the reason, when there is none or it does not check.
std::optional<StoredValues> ReadKeptCopy(const std::filesystem::path& file, std::string& reason);

}  // namespace engine
