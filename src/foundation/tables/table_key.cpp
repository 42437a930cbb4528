#include "foundation/tables/table_key.h"

#include <string_view>

namespace TableKey {

namespace {
// Compiled in from the build setting, so the packer and the game cannot disagree.
constexpr std::string_view kKeyText = LL_TABLE_KEY;
static_assert(kKeyText.size() == kLength, "LL_TABLE_KEY must be 22 bytes");

constexpr std::array<std::uint8_t, kLength> MakeKey() {
    std::array<std::uint8_t, kLength> key{};
    for (std::size_t i = 0; i < kLength; ++i) key[i] = static_cast<std::uint8_t>(kKeyText[i]);
    return key;
}
constexpr auto kKey = MakeKey();
}  // namespace

std::span<const std::uint8_t, kLength> Bytes() { return kKey; }

void Apply(std::span<std::uint8_t> buffer) {
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] ^= kKey[i % kLength];
}

}  // namespace TableKey
