#include "foundation/save/save_text.h"

#include <array>
#include <cstdint>
#include <vector>

#include "engine/crypto.h"
#include "foundation/stream/game_memory_stream.h"
#include "foundation/tables/table_key.h"
#include "foundation/tables/zlib_helper.h"

namespace SaveText {

namespace {

/// The most the older compressed form may inflate to: the longest record a save can hold (655,350 bytes
/// of JSON and its length) fits with room to spare; more is no save of this game.
constexpr std::size_t kMaxInflatedBytes = 1024 * 1024;
static_assert(kMaxInflatedBytes > 4 + Game_MemoryStream::kMaxLongText);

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

std::string ToBase64(std::string_view bytes) { return engine::Base64Encode(engine::AsBytes(bytes)); }

std::optional<std::string> FromBase64(std::string_view text) {
    auto bytes = engine::Base64Decode(text);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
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
        inflated = ZlibHelper::DeCompressBytes(ToBytes(*bytes), kMaxInflatedBytes);
    } catch (const ZlibHelper::Error& inflateError) {
        return fail(std::string("长度不符，解压也失败：") + inflateError.what());
    }
    if (auto unpacked = ReadPayload(std::move(inflated))) return Decoded{std::move(*unpacked), true};
    return fail("解压后长度仍不符");
}

}  // namespace SaveText
