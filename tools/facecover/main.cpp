// facecover writes the characters that every given type face draws, as ranges of a C++ table, from the
// faces' character maps. The build runs it over the game's type faces, so that a check that needs no
// window (the names a player may choose) knows what the window can draw.
//
//     facecover OUT.cpp FACE.ttf [FACE.ttf ...]
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads big-endian numbers at byte offsets from the start of the face. Each byte passes the bounds
// check in Byte, so an offset beyond the end throws instead of reading past the buffer. It holds a
// reference: the bytes must outlive it.
class Reader {
public:
    explicit Reader(const Bytes& bytes) : m_bytes(bytes) {}
    std::uint32_t U16(std::size_t at) const { return (Byte(at) << 8) | Byte(at + 1); }
    std::uint32_t U32(std::size_t at) const { return (U16(at) << 16) | U16(at + 2); }

private:
    std::uint32_t Byte(std::size_t at) const {
        if (at >= m_bytes.size()) throw std::runtime_error("the face ends inside its tables");
        return m_bytes[at];
    }
    const Bytes& m_bytes;
};

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Finds the table by walking the 16-byte records that start at byte 12, each with its tag first
// and its table's file offset 8 bytes in. The third record is at 12 + 16 * 2 = 44, so its offset
// is read at 52.
std::size_t CmapOffset(const Reader& face) {
    const std::uint32_t tables = face.U16(4);
    for (std::uint32_t i = 0; i < tables; ++i) {
        const std::size_t record = 12 + 16 * static_cast<std::size_t>(i);
        if (face.U32(record) == 0x636D6170) return face.U32(record + 8);  // "cmap"
    }
    throw std::runtime_error("the face has no character map");
}

/// The characters of a segmented map (format 4) that have a glyph.
void ReadFormat4(const Reader& face, std::size_t at, std::set<char32_t>& drawn) {
    // The map stores twice the segment count. Four parallel arrays of 16-bit values follow, with
    // one padding word between ends and starts: for 3 segments they begin at 14, 22, 28 and 34
    // bytes into the map.
    const std::size_t segments = face.U16(at + 6) / 2;
    const std::size_t ends = at + 14;
    const std::size_t starts = ends + 2 * segments + 2;
    const std::size_t deltas = starts + 2 * segments;
    const std::size_t rangeOffsets = deltas + 2 * segments;
    for (std::size_t s = 0; s < segments; ++s) {
        const std::uint32_t start = face.U16(starts + 2 * s);
        const std::uint32_t end = face.U16(ends + 2 * s);
        const std::uint32_t delta = face.U16(deltas + 2 * s);
        const std::uint32_t rangeOffset = face.U16(rangeOffsets + 2 * s);
        // 0xFFFF closes the segment list and is not a character to draw.
        for (std::uint32_t c = start; c <= end && c != 0xFFFF; ++c) {
            std::uint32_t glyph = c;
            if (rangeOffset != 0) {
                // A range offset counts bytes from its own slot in the array, so the address is
                // built from that slot.
                glyph = face.U16(rangeOffsets + 2 * s + rangeOffset + 2 * (c - start));
                // Zero means no glyph and must be skipped before delta is added, or it would pass
                // for a real one.
                if (glyph == 0) continue;
            }
            // Glyph numbers wrap at 16 bits: character 0x41 with delta 0xFFE3 gives 0x10024,
            // masked to glyph 0x24.
            if (((glyph + delta) & 0xFFFF) != 0) drawn.insert(c);
        }
    }
}

/// The characters of a segmented coverage (format 12) that have a glyph.
void ReadFormat12(const Reader& face, std::size_t at, std::set<char32_t>& drawn) {
    const std::uint32_t groups = face.U32(at + 12);
    for (std::uint32_t g = 0; g < groups; ++g) {
        const std::size_t group = at + 16 + 12 * static_cast<std::size_t>(g);
        const std::uint32_t start = face.U32(group);
        // The clamp to the last Unicode code point also ends the loop below: with an end of
        // 0xFFFFFFFF, c <= end would hold for every 32-bit value.
        const std::uint32_t end = std::min<std::uint32_t>(face.U32(group + 4), 0x10FFFF);
        const std::uint32_t glyph = face.U32(group + 8);
        // The group gives the glyph of its first character, and the number rises by one with each
        // character after it.
        for (std::uint32_t c = start; c <= end; ++c)
            if (glyph + (c - start) != 0) drawn.insert(c);
    }
}

/// Every character the face maps to a glyph, from its fullest Unicode map.
std::set<char32_t> Drawn(const std::string& path) {
    const Bytes bytes = ReadFile(path);
    const Reader face(bytes);
    const std::size_t cmap = CmapOffset(face);
    std::size_t best = 0;
    std::uint32_t bestFormat = 0;
    for (std::uint32_t i = 0, maps = face.U16(cmap + 2); i < maps; ++i) {
        const std::size_t record = cmap + 4 + 8 * static_cast<std::size_t>(i);
        const std::uint32_t platform = face.U16(record);
        const std::uint32_t encoding = face.U16(record + 2);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        // Map offsets count from the start of the character map table, not of the file.
        const std::size_t at = cmap + face.U32(record + 4);
        const std::uint32_t format = face.U16(at);
        // Format 12 wins wherever it stands in the list, since format 4 cannot hold characters
        // above 0xFFFF. Between two maps of the same format the later one is taken.
        if (unicode && (format == 12 || (format == 4 && bestFormat != 12))) {
            best = at;
            bestFormat = format;
        }
    }
    std::set<char32_t> drawn;
    if (bestFormat == 12)
        ReadFormat12(face, best, drawn);
    else if (bestFormat == 4)
        ReadFormat4(face, best, drawn);
    else
        throw std::runtime_error(path + " has no Unicode character map");
    return drawn;
}

// Relies on the set's ascending order: each character either extends the last range or opens a new
// one. 0x41, 0x42, 0x43, 0x50 become {0x41, 0x43} and {0x50, 0x50}, both ends included.
void Write(const std::string& path, const std::set<char32_t>& drawn) {
    std::vector<std::pair<char32_t, char32_t>> ranges;
    for (const char32_t c : drawn) {
        if (!ranges.empty() && ranges.back().second + 1 == c)
            ranges.back().second = c;
        else
            ranges.emplace_back(c, c);
    }
    std::ofstream out(path);
    out << "// Made by facecover from the type faces' character maps at build time.\n"
           "#include \"services/naming/face_coverage.h\"\n\n"
           "namespace services {\n\nconst std::vector<std::pair<char32_t, char32_t>>& FaceRanges() {\n"
           "    static const std::vector<std::pair<char32_t, char32_t>> kRanges{\n";
    for (const auto& [from, to] : ranges)
        out << "        {0x" << std::hex << static_cast<std::uint32_t>(from) << ", 0x" << static_cast<std::uint32_t>(to)
            << "},\n";
    out << "    };\n    return kRanges;\n}\n\n}  // namespace services\n";
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: facecover OUT.cpp FACE.ttf [FACE.ttf ...]\n";
        return 2;
    }
    try {
        std::set<char32_t> drawn = Drawn(argv[2]);
        for (int i = 3; i < argc; ++i) {
            const std::set<char32_t> more = Drawn(argv[i]);
            // The result needs a set of its own, because set_intersection may not write into the
            // ranges it reads.
            std::set<char32_t> both;
            std::set_intersection(drawn.begin(), drawn.end(), more.begin(), more.end(),
                                  std::inserter(both, both.begin()));
            drawn = std::move(both);
        }
        // Reached only after every face has been read, so a face that fails leaves an existing
        // output file as it was.
        Write(argv[1], drawn);
    } catch (const std::exception& error) {
        std::cerr << "facecover: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
