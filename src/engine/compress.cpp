/*
 * Packs and unpacks whole zlib streams held in memory. Inflate feeds zlib its input in parts and
 * grows the output buffer up to the caller's limit; Deflate sizes its buffer once from zlib's own
 * bound and finishes in a single call. Both keep the zlib state in a Stream, whose destructor
 * releases it on return and on a throw alike. Nothing is shared between calls, and a zlib failure
 * comes out as a CompressError.
 */
#include "engine/compress.h"

#include <zlib.h>

#include <algorithm>
#include <string>

namespace engine {
namespace {

// The flag must match the init call made on `z`, since it picks the function that frees the state.
// The zeroed fields select zlib's default allocator and leave the destructor nothing to free after
// a failed init. A copy would free the same state twice.
struct Stream {
    z_stream z{};
    bool inflating;
    explicit Stream(bool inflate) : inflating(inflate) {}
    ~Stream() { inflating ? inflateEnd(&z) : deflateEnd(&z); }
};

std::string Reason(const z_stream& z, int code) { return z.msg ? std::string(z.msg) : std::string(zError(code)); }

}  // namespace

std::vector<std::uint8_t> Inflate(std::span<const std::uint8_t> input, std::size_t limit) {
    if (input.empty()) throw CompressError("cannot inflate: the stream is empty");
    Stream stream(true);
    // Window bits 15 with no offset: a zlib stream only, never raw deflate or gzip.
    if (const int code = inflateInit2(&stream.z, 15); code != Z_OK) {
        throw CompressError("cannot inflate: " + Reason(stream.z, code));
    }
    // One byte of room past the limit tells a stream that reaches it from one that goes beyond.
    const std::size_t most = limit + 1;
    std::vector<std::uint8_t> output;
    output.resize(std::min(std::max<std::size_t>(input.size() * 4, 4096), most));
    stream.z.next_in = const_cast<Bytef*>(input.data());
    // zlib counts in 32 bits; feed a larger input in parts.
    std::size_t fed = 0;
    for (;;) {
        if (stream.z.avail_in == 0 && fed < input.size()) {
            const std::size_t part = std::min<std::size_t>(input.size() - fed, 1u << 30);
            stream.z.next_in = const_cast<Bytef*>(input.data() + fed);
            stream.z.avail_in = static_cast<uInt>(part);
            fed += part;
        }
        // Growing when full gives inflate room for at least one byte on each pass. With 100 input
        // bytes and a limit of 10000 the buffer goes 4096, 8192, 10001: a stream of 10000 bytes
        // leaves the last byte unused, one of 10001 fills it and is refused.
        if (stream.z.total_out == output.size()) {
            if (output.size() == most)
                throw CompressError("cannot inflate: the stream holds more than " + std::to_string(limit) + " bytes");
            output.resize(std::min(output.size() * 2, most));
        }
        const std::size_t room = std::min<std::size_t>(output.size() - stream.z.total_out, 1u << 30);
        stream.z.next_out = output.data() + stream.z.total_out;
        stream.z.avail_out = static_cast<uInt>(room);
        const int code = inflate(&stream.z, Z_NO_FLUSH);
        if (code == Z_STREAM_END) {
            if (stream.z.total_out > limit)
                throw CompressError("cannot inflate: the stream holds more than " + std::to_string(limit) + " bytes");
            break;
        }
        // Z_BUF_ERROR says only that no progress was possible. There is room at this point, so
        // with all input fed and used up it means that the stream's end is missing.
        if (code == Z_BUF_ERROR && stream.z.avail_in == 0 && fed == input.size()) {
            throw CompressError("cannot inflate: the stream is truncated");
        }
        if (code != Z_OK && code != Z_BUF_ERROR) {
            throw CompressError("cannot inflate: the stream is damaged (" + Reason(stream.z, code) + ")");
        }
    }
    output.resize(stream.z.total_out);
    return output;
}

std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> data, int level) {
    if (data.size() > 0xffffffffu) throw CompressError("cannot deflate more than 4 GiB at once");
    Stream stream(false);
    if (const int code = deflateInit(&stream.z, level); code != Z_OK) {
        throw CompressError("cannot deflate: " + Reason(stream.z, code));
    }
    // The bound depends on the settings made by deflateInit, so it is asked for afterwards. It
    // covers data that does not shrink, which lets one Z_FINISH call write the whole stream; Z_OK
    // below would mean that output is still pending, and counts as a failure.
    std::vector<std::uint8_t> output(deflateBound(&stream.z, static_cast<uLong>(data.size())));
    stream.z.next_in = const_cast<Bytef*>(data.data());
    stream.z.avail_in = static_cast<uInt>(data.size());
    stream.z.next_out = output.data();
    stream.z.avail_out = static_cast<uInt>(output.size());
    if (const int code = deflate(&stream.z, Z_FINISH); code != Z_STREAM_END) {
        throw CompressError("cannot deflate: " + Reason(stream.z, code));
    }
    output.resize(stream.z.total_out);
    return output;
}

}  // namespace engine
