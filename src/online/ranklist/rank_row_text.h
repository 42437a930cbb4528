// The texts of a rank-list row, made to fit their cells whatever the server sends: a place of no
// meaning, a score past what its column holds, a name of any length.
#pragma once

#include <cstddef>
#include <string>

namespace online {

/// The highest place a row shows; the column holds five characters.
inline constexpr int kMostShownPlace = 9999;
/// Scores from this size on show in the short scientific form: the grouped form of a larger one runs out
/// of its column, and the game's own scores stay far below it.
inline constexpr double kLeastShortScore = 1e12;
/// Characters of a name, and of a province, that a row shows; longer ones end in "…". The game's names
/// and provinces are a few characters; the column holds twelve wide ones at the least text size.
inline constexpr std::size_t kMostNameChars = 12;
inline constexpr std::size_t kMostProvinceChars = 6;

/// The place followed by "."; a place below 1 or past kMostShownPlace shows as "—".
std::string PlaceText(int place);
/// The score as a whole number with thousands separators, or as "1.798E+308" from kLeastShortScore on.
std::string ScoreText(double score);
/// The text cut to `most` characters, its last one "…" when it was longer.
std::string CellText(const std::string& text, std::size_t most);

}  // namespace online
