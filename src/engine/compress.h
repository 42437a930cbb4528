// zlib streams (RFC 1950: header, deflate data, Adler-32), as the table files and older save texts use.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace engine {

class CompressError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole inflated content of one zlib stream. Throws CompressError for an empty, damaged or
/// truncated stream and for one that inflates to more than `limit` bytes, which is stopped there: a
/// few kilobytes can otherwise inflate to gigabytes. Bytes after the end of the stream are ignored.
std::vector<std::uint8_t> Inflate(std::span<const std::uint8_t> stream, std::size_t limit);
/// One zlib stream of the data, at a level from 0 (stored) to 9 (smallest).
std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> data, int level = 9);

}  // namespace engine
