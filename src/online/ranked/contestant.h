// One contestant of a ranked life's board, the player or one of the seven rivals, as plain data: the
// board's rows only display it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Random;
}

namespace online {

class QualifyingRivalCharacter;
class QualifyingRivalIncomeRate;

struct Contestant {
    /// Place on the board, 1 = richest.
    int rankNum = 0;
    std::string name;
    std::string province;
    double asset = 0;
    bool tag_isPlayer = false;
    const QualifyingRivalCharacter* character = nullptr;
    bool tag_addExRushValue = false;
    float rushValue = 0;
    float exRushValue = 0;
    int curAge = 0;
    int retiredAge = 0;
    /// Unit of the drawn part of a rival's start assets.
    double coefficient = 10000;

    /// The player, or a rival that has reached its retirement age.
    bool CheckRetire() const { return tag_isPlayer || curAge >= retiredAge; }
};

/// Draws a rival from its row, in this order: rush, extra rush, retirement age, start assets.
void ImportCoefficient(Contestant& rival, const QualifyingRivalCharacter& row, engine::Random& random);

/// One year of a rival: it ages; unless it is now past its retirement age, it may gain its extra rush
/// (once, when its assets before this year reach `exRushFrom`) and grows by a drawn rate. Gives whether
/// its assets changed.
bool RivalYear(Contestant& rival, double exRushFrom, engine::Random& random);

/// The yearly rate of a profile for a drawn percent 1..99; nothing when its bands do not cover it.
std::optional<std::pair<float, float>> RateBand(const QualifyingRivalIncomeRate& profile, float percent);

/// Richest first, by a bubble sort that swaps two neighbours only when the first is strictly poorer, so
/// equal assets keep their previous order; then places 1, 2 ... in that order.
void SortByAssets(std::vector<Contestant*>& board);

}  // namespace online
