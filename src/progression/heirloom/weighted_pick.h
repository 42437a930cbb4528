// The cumulative-rate pick of a weighted list: each row starts where the rows before it end, a value is
// drawn from zero to the total, both included, and the row whose span holds it wins, the list being
// scanned from its last row. A row of weight 0 is never drawn, except as the last row when the draw hits
// the total exactly; a list whose weights are all 0 always gives its last row.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/random.h"

namespace progression {

/// Sets each row's start: the first 0, each later one the start plus the weight of the row before.
template <class Row>
void CalAllRollWeight(std::vector<Row>& rows) {
    float start = 0;
    for (auto& row : rows) {
        row.rollRate = start;
        start = row.rollRate + row.weight;
    }
}

/// Orders rows by their start with a bubble sort that swaps neighbours only when the left one starts
/// strictly later, so equal starts keep table order.
template <class Row>
void OrderByRollRate(std::vector<Row>& rows) {
    for (std::size_t pass = 0; pass + 1 < rows.size(); ++pass)
        for (std::size_t i = 0; i + 1 < rows.size() - pass; ++i)
            if (rows[i].rollRate > rows[i + 1].rollRate) std::swap(rows[i], rows[i + 1]);
}

/// The winning row for a value `r` between 0 and the total; nothing for an empty list.
template <class Row>
std::optional<std::size_t> PickAt(const std::vector<Row>& rows, float r) {
    if (rows.empty()) return std::nullopt;
    for (std::size_t i = rows.size(); i-- > 0;) {
        const bool last = i + 1 == rows.size();
        if (r >= rows[i].rollRate && (last || r < rows[i + 1].rollRate)) return i;
    }
    return 0;
}

/// Draws a row with the rules' generator; nothing for an empty list.
template <class Row>
std::optional<std::size_t> Pick(const std::vector<Row>& rows, engine::Random& random) {
    float total = 0;
    for (const auto& row : rows) total += row.weight;
    return PickAt(rows, random.Range(0.0f, total));
}

}  // namespace progression
