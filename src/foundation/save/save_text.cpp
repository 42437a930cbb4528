#include "foundation/save/save_text.h"

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/stream/game_memory_stream.h"
#include "foundation/tables/table_key.h"
#include "foundation/tables/zlib_helper.h"

namespace SaveText {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::vector<std::uint8_t> ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

/// The text inside an unscrambled payload, by whichever length prefix fits its size.
std::optional<std::string> ReadPayload(std::vector<std::uint8_t> scrambled) {
    TableKey::Apply(scrambled);
    const std::size_t total = scrambled.size();
    Game_MemoryStream stream(std::move(scrambled));
    // The older form: a uint16 length. A payload of the current form can never match this probe.
    if (total >= 2 && stream.ReadUShort() == total - 2) {
        stream.Seek(0);
        return stream.ReadUTF8String();
    }
    stream.Seek(0);
    if (total >= 4 && static_cast<std::int64_t>(stream.ReadInt()) == static_cast<std::int64_t>(total) - 4) {
        stream.Seek(0);
        return stream.ReadUTF8String_Int();
    }
    return std::nullopt;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) group = group << 8 | (k < n ? static_cast<std::uint8_t>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k) text += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::array<int, 256> value{};
    value.fill(-1);
    for (int i = 0; i < 64; ++i) value[static_cast<unsigned char>(kAlphabet[i])] = i;
    std::string digits;
    for (const char c : text) {
        // White space is allowed between groups, as common decoders allow it.
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        digits += c;
    }
    if (digits.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 4) {
        std::uint32_t group = 0;
        int padding = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = digits[i + k];
            if (c == '=') {
                // Padding only at the very end, at most two.
                if (i + 4 != digits.size() || k < 2) return std::nullopt;
                ++padding;
                group <<= 6;
                continue;
            }
            if (padding > 0) return std::nullopt;
            const int v = value[static_cast<unsigned char>(c)];
            if (v < 0) return std::nullopt;
            group = group << 6 | static_cast<std::uint32_t>(v);
        }
        for (int k = 0; k < 3 - padding; ++k) bytes += static_cast<char>((group >> (16 - 8 * k)) & 0xFF);
    }
    return bytes;
}

std::string Encode(std::string_view json) {
    Game_MemoryStream stream;
    stream.WriteUTF8String_Int(json);
    auto payload = stream.TakeBytes();
    TableKey::Apply(payload);
    return ToBase64(std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()));
}

std::optional<Decoded> Decode(std::string_view text, std::string* error) {
    auto fail = [error](std::string reason) -> std::optional<Decoded> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    const auto bytes = FromBase64(text);
    if (!bytes) return fail("不是 Base64 文本");
    if (auto plain = ReadPayload(ToBytes(*bytes))) return Decoded{std::move(*plain), false};
    std::vector<std::uint8_t> inflated;
    try {
        inflated = ZlibHelper::DeCompressBytes(ToBytes(*bytes));
    } catch (const ZlibHelper::Error& inflateError) {
        return fail(std::string("长度不符，解压也失败：") + inflateError.what());
    }
    if (auto unpacked = ReadPayload(std::move(inflated))) return Decoded{std::move(*unpacked), true};
    return fail("解压后长度仍不符");
}

}  // namespace SaveText
