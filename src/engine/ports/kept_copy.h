// The copy of the preference store kept in a file of its own, beside the store: damage to the store's
// file cannot reach it. It is written whole and renamed into place, and it carries a checksum, so a copy
// that reads at all reads as it was written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using StoredValue = std::variant<std::string, long long, double>;
using StoredValues = std::map<std::string, StoredValue>;

/// The values of a copy, and the generation they are of: the store counts every change it makes to its
/// values, so of a store and its copy the one with the higher count holds the later values. A copy
/// written before copies counted is of generation 0, the oldest.
struct KeptValues {
    StoredValues values;
    std::uint64_t generation = 0;
};

/// The bytes of a copy of the values.
std::string EncodeKeptCopy(const KeptValues& kept);

/// Writes bytes to `file` through a file beside it that is renamed into place once it is on the disk.
bool WriteFileWhole(const std::filesystem::path& file, std::string_view bytes, std::string& reason);

/// The values a copy holds; nullopt, with the reason, when there is none or it does not check.
std::optional<KeptValues> ReadKeptCopy(const std::filesystem::path& file, std::string& reason);

}  // namespace engine
