/*
 * Reads and writes numbers and texts at one position shared by both directions. Numbers pass
 * through ReadLittleEndian or WriteLittleEndian, with floats carried as their bit patterns, and
 * texts are a count followed by raw bytes. Writing replaces the bytes at the position and grows
 * the buffer at its end, so a caller must Seek back before reading what it has just written.
 */
#include "foundation/stream/game_memory_stream.h"

#include <bit>
#include <cstring>

Game_MemoryStream::TooLong::TooLong() : std::length_error("字符串超出了最大限制") {}

// The byte at offset i lands at bit 8 * i, so the bytes 34 12 (hex) with width 2 give 0x1234. The
// result has 64 bits, so width must not exceed 8.
std::uint64_t Game_MemoryStream::ReadLittleEndian(std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        // Bytes past the end read as zero.
        const std::uint64_t byte = m_position < m_bytes.size() ? m_bytes[m_position] : 0;
        // The position stops at the end, so reads that run out of bytes do not push it further.
        if (m_position < m_bytes.size()) ++m_position;
        value |= byte << (8 * i);
    }
    return value;
}

void Game_MemoryStream::WriteLittleEndian(std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
        const auto byte = static_cast<std::uint8_t>(value >> (8 * i));
        if (m_position < m_bytes.size()) {
            m_bytes[m_position] = byte;
        } else {
            m_bytes.push_back(byte);
        }
        ++m_position;
    }
}

std::string Game_MemoryStream::ReadBytes(std::size_t count) {
    // A text cut off at the end is filled up with zero bytes.
    std::string text(count, '\0');
    const std::size_t available = m_position < m_bytes.size() ? m_bytes.size() - m_position : 0;
    // With count 5 and three bytes left, the result is those three bytes and two zeros, and the
    // position moves by three.
    const std::size_t taken = std::min(count, available);
    // Skipped when nothing is left: Seek can put the position past the end, where the source
    // pointer would be invalid.
    if (taken) std::memcpy(text.data(), m_bytes.data() + m_position, taken);
    m_position += taken;
    return text;
}

void Game_MemoryStream::WriteBytes(std::string_view bytes) {
    for (const char c : bytes) WriteLittleEndian(static_cast<std::uint8_t>(c), 1);
}

// The narrowing cast restores the sign: the bytes FF FF come back as -1.
std::int16_t Game_MemoryStream::ReadShort() { return static_cast<std::int16_t>(ReadLittleEndian(2)); }
std::uint16_t Game_MemoryStream::ReadUShort() { return static_cast<std::uint16_t>(ReadLittleEndian(2)); }
std::int32_t Game_MemoryStream::ReadInt() { return static_cast<std::int32_t>(ReadLittleEndian(4)); }
std::uint32_t Game_MemoryStream::ReadUInt() { return static_cast<std::uint32_t>(ReadLittleEndian(4)); }
std::int64_t Game_MemoryStream::ReadLong() { return static_cast<std::int64_t>(ReadLittleEndian(8)); }
std::uint64_t Game_MemoryStream::ReadULong() { return ReadLittleEndian(8); }
float Game_MemoryStream::ReadFloat() { return std::bit_cast<float>(ReadUInt()); }
double Game_MemoryStream::ReadDouble() { return std::bit_cast<double>(ReadULong()); }
bool Game_MemoryStream::ReadBool() { return ReadLittleEndian(1) == 1; }

std::string Game_MemoryStream::ReadUTF8String() { return ReadBytes(ReadUShort()); }

std::string Game_MemoryStream::ReadUTF8String_Int() {
    const std::int32_t count = ReadInt();
    return count > 0 ? ReadBytes(static_cast<std::size_t>(count)) : std::string();
}

void Game_MemoryStream::WriteShort(std::int16_t value) { WriteLittleEndian(static_cast<std::uint16_t>(value), 2); }
void Game_MemoryStream::WriteUShort(std::uint16_t value) { WriteLittleEndian(value, 2); }
void Game_MemoryStream::WriteInt(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value), 4); }
void Game_MemoryStream::WriteUInt(std::uint32_t value) { WriteLittleEndian(value, 4); }
void Game_MemoryStream::WriteLong(std::int64_t value) { WriteLittleEndian(static_cast<std::uint64_t>(value), 8); }
void Game_MemoryStream::WriteULong(std::uint64_t value) { WriteLittleEndian(value, 8); }
void Game_MemoryStream::WriteFloat(float value) { WriteUInt(std::bit_cast<std::uint32_t>(value)); }
void Game_MemoryStream::WriteDouble(double value) { WriteULong(std::bit_cast<std::uint64_t>(value)); }
void Game_MemoryStream::WriteBool(bool value) { WriteLittleEndian(value ? 1 : 0, 1); }

void Game_MemoryStream::WriteUTF8String(std::string_view text) {
    // The longest text that passes has 65535 bytes, the most a uint16 count can hold; 65536 would
    // wrap to a count of 0.
    if (text.size() >= kMaxShortText) throw TooLong();
    WriteUShort(static_cast<std::uint16_t>(text.size()));
    WriteBytes(text);
}

void Game_MemoryStream::WriteUTF8String_Int(std::string_view text) {
    // This limit lies far below the int32 maximum, so the cast of the size cannot lose anything.
    if (text.size() >= kMaxLongText) throw TooLong();
    WriteInt(static_cast<std::int32_t>(text.size()));
    WriteBytes(text);
}
