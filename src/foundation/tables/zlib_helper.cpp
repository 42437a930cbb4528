/*
 * Hands the zlib work to the engine and rethrows its decompression errors as Error, the type that
 * the table reader catches.
 */
#include "foundation/tables/zlib_helper.h"

#include "engine/compress.h"

namespace ZlibHelper {

std::optional<std::vector<std::uint8_t>> DeCompressBytes(const std::vector<std::uint8_t>* bytes, std::size_t limit) {
    // A null pointer gives nothing, whereas an empty vector goes on to the other overload and
    // throws.
    if (!bytes) return std::nullopt;
    return DeCompressBytes(*bytes, limit);
}

std::vector<std::uint8_t> DeCompressBytes(const std::vector<std::uint8_t>& bytes, std::size_t limit) {
    try {
        return engine::Inflate(bytes, limit);
    } catch (const engine::CompressError& error) {
        throw Error(error.what());
    }
}

std::vector<std::uint8_t> CompressBytes(const std::vector<std::uint8_t>& bytes) { return engine::Deflate(bytes); }

}  // namespace ZlibHelper
