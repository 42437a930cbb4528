// The 22-byte key that scrambles every table file and save text. It is the build setting LL_TABLE_KEY,
// which the table packer and the game both read; another value makes existing tables and saves unreadable.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace TableKey {

inline constexpr std::size_t kLength = 22;

/// The key's bytes.
std::span<const std::uint8_t, kLength> Bytes();
/// XORs byte i of the buffer with key byte i mod 22, from byte 0.
void Apply(std::span<std::uint8_t> buffer);

}  // namespace TableKey
