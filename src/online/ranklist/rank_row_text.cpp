/*
 * Turns the raw place, score and names of a row into texts that suit narrow cells.
 */
#include "online/ranklist/rank_row_text.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/text.h"
#include "online/common/context.h"

namespace online {

std::string PlaceText(int place) {
    if (place < 1 || place > kMostShownPlace) return "—";
    return std::to_string(place) + ".";
}

std::string ScoreText(double score) {
    if (std::fabs(score) < kLeastShortScore) return Grouped(score);
    return fmt::format("{:.3E}", score);
}

std::string CellText(const std::string& text, std::size_t most) {
    if (most == 0 || engine::Utf8Length(text) <= most) return text;
    // The ellipsis takes one of the places: with `most` 12, a name of 13 characters keeps 11.
    return engine::Utf8Substr(text, 0, most - 1) + "…";
}

}  // namespace online
