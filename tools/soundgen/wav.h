// 16-bit PCM WAV files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "soundgen/render.h"

namespace soundgen {

/// The bytes of a WAV file holding the clip (its samples are expected within -1 .. 1; beyond is clamped).
std::vector<std::uint8_t> EncodeWav(const Clip& clip);

/// Writes the file through a temporary name, so an interrupted build never leaves half a clip.
void WriteWav(const std::filesystem::path& path, const Clip& clip);

}  // namespace soundgen
