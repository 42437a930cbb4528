// The arithmetic of a ranked life's integral: the start charge, the settlement change with its big-win
// bonus and tier floor, the number in the level panel's words, and the order in which the level panel
// walks a change of level.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/save/save_enums.h"

namespace online {

class QualifyingBigLevel;
class QualifyingRankingData;
class QualifyingSmallLevel;

/// The change of a place for a player in that tier: its change plus the tier's protection addend.
int PlaceChange(const QualifyingRankingData& row, Qualifying_BigLevel tier);

/// The start charge: the last place's change, never below the tier's door except in the king tier.
int StartCharge(const QualifyingRankingData& lastPlace, const QualifyingBigLevel& tier, int curIntegral);

/// The player's assets over the runner-up's, to the nearest whole number with halves to even, worked out
/// in double; nothing when the runner-up has nothing (or less), since then the ratio means nothing.
std::optional<long long> BigWinRatio(double playerAssets, double runnerUpAssets);
/// +5 from 10 times, +3 from 5, +2 from 2; 0 otherwise.
int BigWinBonus(std::optional<long long> ratio);
/// The text key of the extra line of a big win, or "" for none.
std::string BigWinWordKey(std::optional<long long> ratio);

struct SettlementChange {
    /// The integral before the life: the current one less the start charge.
    int formerIntegral = 0;
    int curIntegral = 0;
    /// The tier's floor was applied; the change it left.
    bool tag_bigLvProtect = false;
    int bigLvProtectPoint = 0;
};

/// The settlement: the charge refunded, the place's change with its addend, the bonus for first place,
/// and the floor at the tier's door except in the king tier.
SettlementChange ManageIntegral(int curIntegral, int subIntegral, const QualifyingRankingData& place,
                                const QualifyingBigLevel& tier, int bonus);

/// The number that ends the level panel's words: "+c" for a gain, the loss with its minus sign ("-0" for a
/// loss cut to nothing), and whether the change was protected.
struct WordNumber {
    std::string text;
    bool protectedChange = false;
};
WordNumber GetWordNumber(const QualifyingRankingData& place, Qualifying_BigLevel tier, const SettlementChange& change);

/// The level panel's walk from the former level to the current one, one level at a time along the
/// ladder: each step is a rise or a drop of exactly one level.
enum class QualifyingAniType { None = 0, BigUp = 1, SmallUp = 2, Down = 3 };
struct LevelStep {
    QualifyingSmallLevel* from = nullptr;
    QualifyingSmallLevel* to = nullptr;
    QualifyingAniType type = QualifyingAniType::None;
};
/// Empty when the level did not change.
std::vector<LevelStep> LevelSteps(QualifyingSmallLevel* former, QualifyingSmallLevel* current,
                                  const std::vector<QualifyingSmallLevel*>& ladder);

}  // namespace online
