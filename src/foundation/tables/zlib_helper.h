// zlib streams (RFC 1950: two-byte header, deflate data, Adler-32 trailer), as table files use them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace ZlibHelper {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The fully inflated copy of a zlib stream; bytes after its end are ignored. Nothing for no input; a
/// damaged, truncated or empty stream, or one of more than `limit` bytes inflated, throws Error.
std::optional<std::vector<std::uint8_t>> DeCompressBytes(const std::vector<std::uint8_t>* bytes, std::size_t limit);
std::vector<std::uint8_t> DeCompressBytes(const std::vector<std::uint8_t>& bytes, std::size_t limit);
/// A zlib stream of the bytes (the table packer's side).
std::vector<std::uint8_t> CompressBytes(const std::vector<std::uint8_t>& bytes);

}  // namespace ZlibHelper
