// The frames of the game-server link, the same in both directions: a 4-byte little-endian length of
// the whole frame, one type byte, then the UTF-8 JSON text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace online {

inline constexpr std::size_t kFrameHeaderSize = 5;
/// No frame is longer, in either direction.
inline constexpr std::size_t kMaxFrameSize = 30720;
/// The type byte of every frame the client sends; received frames' type is not read.
inline constexpr std::uint8_t kClientFrameType = 2;

/// One frame around a text (`GetDataPackage`).
std::vector<std::uint8_t> GetDataPackage(std::string_view text, std::uint8_t type = kClientFrameType);

/// Cuts whole frames off the bytes as they arrive. A read may complete a frame, hold several or end
/// inside one, even inside the length field; each frame's text comes out once, in order.
class FrameReader {
public:
    enum class Result { Ok, BadLength };

    /// Appends the bytes and moves every completed frame's text to `texts`. A declared length below the
    /// header or above the largest frame is no frame of this link: the buffer is dropped and BadLength
    /// returned, with that length in `BadLengthSeen`.
    Result Feed(const std::vector<std::uint8_t>& bytes, std::vector<std::string>& texts);
    void Clear() { m_buffer.clear(); }
    std::size_t Buffered() const { return m_buffer.size(); }
    std::int64_t BadLengthSeen() const { return m_badLength; }

private:
    std::vector<std::uint8_t> m_buffer;
    std::int64_t m_badLength = 0;
};

/// The int32 little-endian value of four bytes (`bytesToInt`).
std::int32_t BytesToInt(const std::uint8_t* bytes);

}  // namespace online
