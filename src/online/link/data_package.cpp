/*
 * Packs a text into a length-prefixed frame for sending and cuts received bytes back into texts.
 * FrameReader keeps an unfinished frame between calls, so the bytes of one connection must be fed
 * in order, and Clear is needed before those of another.
 */
#include "online/link/data_package.h"

namespace online {

// The length counts its own four bytes and the type byte: a text of 3 bytes gives 8, written 08 00
// 00 00, then the type and the text.
std::vector<std::uint8_t> GetDataPackage(std::string_view text, std::uint8_t type) {
    const auto length = static_cast<std::uint32_t>(kFrameHeaderSize + text.size());
    std::vector<std::uint8_t> frame;
    frame.reserve(length);
    for (int shift = 0; shift < 32; shift += 8) frame.push_back(static_cast<std::uint8_t>(length >> shift));
    frame.push_back(type);
    frame.insert(frame.end(), text.begin(), text.end());
    return frame;
}

std::int32_t BytesToInt(const std::uint8_t* bytes) {
    // Widened to unsigned before shifting, so a high bit in the last byte never shifts into an
    // int's sign.
    const std::uint32_t value = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                                static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    return static_cast<std::int32_t>(value);
}

FrameReader::Result FrameReader::Feed(const std::vector<std::uint8_t>& bytes, std::vector<std::string>& texts) {
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
    std::size_t start = 0;
    while (m_buffer.size() - start >= 4) {
        const std::int32_t declared = BytesToInt(m_buffer.data() + start);
        // Tested while still signed: FF FF FF FF reads as -1 and is refused here, where a cast to
        // size_t would make it huge. Texts already cut in this call stay in the caller's list.
        if (declared < static_cast<std::int32_t>(kFrameHeaderSize) ||
            declared > static_cast<std::int32_t>(kMaxFrameSize)) {
            m_badLength = declared;
            m_buffer.clear();
            return Result::BadLength;
        }
        const auto length = static_cast<std::size_t>(declared);
        if (m_buffer.size() - start < length) break;
        const auto* text = reinterpret_cast<const char*>(m_buffer.data() + start + kFrameHeaderSize);
        texts.emplace_back(text, length - kFrameHeaderSize);
        start += length;
    }
    // Finished frames are erased once, after the loop. What stays is less than one whole frame.
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(start));
    return Result::Ok;
}

}  // namespace online
