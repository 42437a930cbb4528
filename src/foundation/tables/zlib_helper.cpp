#include "foundation/tables/zlib_helper.h"

#include <zlib.h>

#include <algorithm>
#include <string>

namespace ZlibHelper {

std::optional<std::vector<std::uint8_t>> DeCompressBytes(const std::vector<std::uint8_t>* bytes) {
    if (!bytes) return std::nullopt;
    return DeCompressBytes(*bytes);
}

std::vector<std::uint8_t> DeCompressBytes(const std::vector<std::uint8_t>& bytes) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw Error("inflate could not start");
    std::vector<std::uint8_t> output;
    std::uint8_t buffer[16384];
    std::size_t offset = 0;
    int status = Z_OK;
    // The input goes in chunks, as it would from a stream; the output grows as needed.
    while (status != Z_STREAM_END) {
        if (stream.avail_in == 0) {
            if (offset == bytes.size()) break;
            const std::size_t chunk = std::min(kChunk, bytes.size() - offset);
            stream.next_in = const_cast<Bytef*>(bytes.data() + offset);
            stream.avail_in = static_cast<uInt>(chunk);
            offset += chunk;
        }
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            const std::string reason = stream.msg ? stream.msg : "damaged zlib stream";
            inflateEnd(&stream);
            throw Error(reason);
        }
        output.insert(output.end(), buffer, buffer + (sizeof buffer - stream.avail_out));
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) throw Error(bytes.empty() ? "empty zlib stream" : "truncated zlib stream");
    return output;
}

std::vector<std::uint8_t> CompressBytes(const std::vector<std::uint8_t>& bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> output(size);
    if (compress2(output.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw Error("deflate failed");
    output.resize(size);
    return output;
}

}  // namespace ZlibHelper
