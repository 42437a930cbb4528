// The characters the game's type faces draw, in both their regular and bold cuts: read from the faces'
// character maps when the game is built (tools/facecover).
#pragma once

#include <utility>
#include <vector>

namespace services {

/// Ranges of characters, first and last, in order and apart.
const std::vector<std::pair<char32_t, char32_t>>& FaceRanges();

}  // namespace services
