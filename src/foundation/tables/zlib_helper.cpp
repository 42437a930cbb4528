#include "foundation/tables/zlib_helper.h"

#include "engine/compress.h"

namespace ZlibHelper {

std::optional<std::vector<std::uint8_t>> DeCompressBytes(const std::vector<std::uint8_t>* bytes) {
    if (!bytes) return std::nullopt;
    return DeCompressBytes(*bytes);
}

std::vector<std::uint8_t> DeCompressBytes(const std::vector<std::uint8_t>& bytes) {
    try {
        return engine::Inflate(bytes);
    } catch (const engine::CompressError& error) {
        throw Error(error.what());
    }
}

std::vector<std::uint8_t> CompressBytes(const std::vector<std::uint8_t>& bytes) { return engine::Deflate(bytes); }

}  // namespace ZlibHelper
