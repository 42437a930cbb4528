/*
 * Turns a set of stored values into one checksummed run of bytes and back, and puts such bytes on
 * disk. Encoding lays out a magic, the generation, a count, the entries and a CRC-32 over all of
 * that. Reading goes the other way: the file's size is checked, then its magic, then its checksum,
 * and only then are the entries parsed. Encode and Decode must agree field by field, since nothing
 * in the bytes names a field. Failures come back as a false or empty result with a reason filled
 * in.
 */
#include "engine/ports/kept_copy.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A copy starts with one of these; the first form has no generation and reads as generation 0.
constexpr std::string_view kMagic = "LLKEPT2\n";
constexpr std::string_view kFirstMagic = "LLKEPT1\n";
/// No real copy comes near this; a larger file is not read into memory.
constexpr std::uintmax_t kMostBytes = 64ull * 1024 * 1024;

// These are the positions of the alternatives in StoredValue, because Encode writes value.index()
// as the kind. Reordering the variant would make existing copies read as the wrong types.
enum Kind : std::uint8_t { kText = 0, kInteger = 1, kReal = 2 };

// Lowest byte first, whatever the machine's own order: 300 in 4 bytes becomes 2c 01 00 00. Bits
// above the given width are dropped.
void PutNumber(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::uint32_t Checksum(std::string_view bytes) {
    uLong sum = crc32(0L, Z_NULL, 0);
    // crc32 takes at most a uInt at a time.
    for (std::size_t at = 0; at < bytes.size();) {
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(bytes.size() - at, 1u << 30));
        sum = crc32(sum, reinterpret_cast<const Bytef*>(bytes.data() + at), chunk);
        at += chunk;
    }
    return static_cast<std::uint32_t>(sum);
}

// An entry is a kind byte, a 4-byte key length, the key, and 8 bytes that are either the number
// itself or the length of the text that follows. One key "a" holding the integer 5 gives 8 + 8 + 4
// + (1 + 4 + 1 + 8) + 4 = 38 bytes.
std::string Encode(const KeptValues& kept) {
    std::string out(kMagic);
    PutNumber(out, kept.generation, 8);
    PutNumber(out, kept.values.size(), 4);
    for (const auto& [key, value] : kept.values) {
        PutNumber(out, value.index(), 1);
        PutNumber(out, key.size(), 4);
        out += key;
        if (const auto* text = std::get_if<std::string>(&value)) {
            PutNumber(out, text->size(), 8);
            out += *text;
        } else if (const auto* number = std::get_if<long long>(&value)) {
            PutNumber(out, static_cast<std::uint64_t>(*number), 8);
        } else {
            // The bit pattern is kept rather than a printed form, so a double comes back exactly.
            PutNumber(out, std::bit_cast<std::uint64_t>(std::get<double>(value)), 8);
        }
    }
    // The sum is computed before its own bytes are appended, so it covers everything in front of
    // it, the magic included.
    PutNumber(out, Checksum(out), 4);
    return out;
}

/// Reads the encoded form front to back; every length is checked against what is left.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
    // On failure neither the position nor the value changes.
    bool Number(int bytes, std::uint64_t& value) {
        if (Left() < static_cast<std::size_t>(bytes)) return false;
        value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= std::uint64_t(static_cast<unsigned char>(m_bytes[m_at + i])) << (8 * i);
        m_at += static_cast<std::size_t>(bytes);
        return true;
    }
    bool Text(std::uint64_t size, std::string& text) {
        // Compared as 64 bits before the cast, so a huge stored length is refused instead of being
        // cut down to one that fits.
        if (Left() < size) return false;
        text.assign(m_bytes.substr(m_at, static_cast<std::size_t>(size)));
        m_at += static_cast<std::size_t>(size);
        return true;
    }
    std::size_t Left() const { return m_bytes.size() - m_at; }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

std::optional<KeptValues> Decode(std::string_view bytes, std::string& reason) {
    const bool first = bytes.starts_with(kFirstMagic);
    // 16 bytes is the shortest first-form copy: 8 of magic, 4 of count, 4 of checksum. The check
    // also keeps the subtraction of 4 below from wrapping.
    if (bytes.size() < kMagic.size() + 8 || !(first || bytes.starts_with(kMagic))) {
        reason = "not a kept copy";
        return std::nullopt;
    }
    const std::string_view body = bytes.substr(0, bytes.size() - 4);
    Reader tail(bytes.substr(bytes.size() - 4));
    std::uint64_t sum = 0;
    if (!tail.Number(4, sum) || sum != Checksum(body)) {
        reason = "the kept copy does not match its checksum";
        return std::nullopt;
    }
    // Both magics are 8 bytes long, so one offset serves either form.
    Reader in(body.substr(kMagic.size()));
    KeptValues kept;
    if (!first && !in.Number(8, kept.generation)) {
        reason = "the kept copy ends early";
        return std::nullopt;
    }
    StoredValues& values = kept.values;
    std::uint64_t count = 0;
    // An unreadable count becomes a huge one, so the loop is entered and its first entry fails:
    // fewer than 4 bytes are left, too few for a kind and a key length.
    if (!in.Number(4, count)) count = UINT64_MAX;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t kind = 0, keySize = 0, payload = 0;
        std::string key, text;
        // The order of these reads is the order of the layout. The payload is read for all three
        // kinds, and only for text is it a length with more bytes behind it.
        if (!in.Number(1, kind) || !in.Number(4, keySize) || !in.Text(keySize, key) || kind > kReal ||
            !in.Number(8, payload) || (kind == kText && !in.Text(payload, text))) {
            reason = "the kept copy ends early";
            return std::nullopt;
        }
        if (kind == kText) {
            values[key] = std::move(text);
        } else if (kind == kInteger) {
            values[key] = static_cast<long long>(payload);
        } else {
            values[key] = std::bit_cast<double>(payload);
        }
    }
    if (in.Left() != 0) {
        reason = "the kept copy has bytes after its values";
        return std::nullopt;
    }
    return kept;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t done = write(fd, bytes.data(), bytes.size());
        if (done < 0 && errno == EINTR) continue;
        // A short write is not a failure: the loop goes on with the bytes that remain.
        if (done <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return true;
}

}  // namespace

std::string EncodeKeptCopy(const KeptValues& kept) { return Encode(kept); }

// The temporary name is fixed, so two calls for the same file must not overlap. One left behind by
// an interrupted run is truncated and used again.
bool WriteFileWhole(const fs::path& file, std::string_view bytes, std::string& reason) {
    fs::path temporary = file;
    temporary += ".new";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    // On the disk before the rename, so a power cut leaves the old copy or the new one, never a torn one.
    const bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
    // Saved before close, which may set errno itself; the reason should tell of the earlier
    // failure.
    const int code = errno;
    if (close(fd) != 0 || !written) {
        reason = std::strerror(written ? errno : code);
        unlink(temporary.c_str());
        return false;
    }
    if (rename(temporary.c_str(), file.c_str()) != 0) {
        reason = std::strerror(errno);
        unlink(temporary.c_str());
        return false;
    }
    // Syncing the directory makes the rename itself last through a power cut. Its result is not
    // reported, as the new file is already in place.
    if (const int dir = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

std::optional<KeptValues> ReadKeptCopy(const fs::path& file, std::string& reason) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) {
        reason = error.message();
        return std::nullopt;
    }
    if (size > kMostBytes) {
        reason = "the kept copy is larger than any copy is";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof()) {
        reason = "cannot read the kept copy";
        return std::nullopt;
    }
    return Decode(bytes, reason);
}

}  // namespace engine
