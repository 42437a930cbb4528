// A growable byte buffer with a position: table files and save texts are read and written on it.
// Numbers are little-endian. Reading past the end never fails: missing bytes read as zero, which is
// how a table whose payload is shorter than its counts announce still loads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class Game_MemoryStream {
public:
    /// The refusal of a text too long for its length prefix.
    struct TooLong : std::length_error {
        TooLong();
    };

    /// Texts with a uint16 count must stay below this many bytes, those with an int32 count below the other.
    static constexpr std::size_t kMaxShortText = 65536;
    static constexpr std::size_t kMaxLongText = 655351;

    Game_MemoryStream() = default;
    explicit Game_MemoryStream(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(m_bytes); }
    std::size_t Position() const { return m_position; }
    void Seek(std::size_t position) { m_position = position; }
    std::size_t Length() const { return m_bytes.size(); }

    std::int16_t ReadShort();
    std::uint16_t ReadUShort();
    std::int32_t ReadInt();
    std::uint32_t ReadUInt();
    std::int64_t ReadLong();
    std::uint64_t ReadULong();
    float ReadFloat();
    double ReadDouble();
    /// True only for the byte 1.
    bool ReadBool();
    /// uint16 byte count, then that many bytes of UTF-8.
    std::string ReadUTF8String();
    /// int32 byte count, then that many bytes of UTF-8. A negative count reads as an empty text.
    std::string ReadUTF8String_Int();

    void WriteShort(std::int16_t value);
    void WriteUShort(std::uint16_t value);
    void WriteInt(std::int32_t value);
    void WriteUInt(std::uint32_t value);
    void WriteLong(std::int64_t value);
    void WriteULong(std::uint64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteBool(bool value);
    /// Throws TooLong, writing nothing, for a text of kMaxShortText bytes or more.
    void WriteUTF8String(std::string_view text);
    /// Throws TooLong, writing nothing, for a text of kMaxLongText bytes or more.
    void WriteUTF8String_Int(std::string_view text);

private:
    std::uint64_t ReadLittleEndian(std::size_t width);
    void WriteLittleEndian(std::uint64_t value, std::size_t width);
    std::string ReadBytes(std::size_t count);
    void WriteBytes(std::string_view bytes);

    std::vector<std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};
