// The scoring of a finished life into the save record: the count, best and average of lives, the talent
// points won, the counters of lives by wealth and by fame, and the career sums. The rules are free
// functions of the figures of the life, so that each can be checked on its own.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/ending/over_talent_p_data.h"

struct LocalSelfJsonData;

namespace core {

/// What the scoring reads of a finished life.
struct LifeFigures {
    double totalMoney = 0;
    double totalMoneyMax = 0;
    int reputation = 0;
    /// max(0, 1 + the talent rate)
    double rateForTalentPoint = 1;
    /// The heirloom's percentage bonus on the points.
    double adjGetTalentPointUp = 0;
    /// In a ranked life, the multiplier of the player's finishing place.
    std::optional<float> rankedTalentMul;
};

/// The points of the table for these assets; 1 when no row is reached.
std::int32_t SciencePoint(const std::vector<OverTalentPData>& rows, double totalMoney, double rateForTalentPoint);
/// The points with the heirloom bonus, and in a ranked life the place's multiplier.
std::int32_t AwardedPoints(std::int32_t tablePoints, const LifeFigures& life);
/// Best fortune, count of lives, the running average and the points; gives the points awarded.
std::int32_t UpdateLocalSelfData(LocalSelfJsonData& save, const std::vector<OverTalentPData>& rows,
                                 const LifeFigures& life);
/// One counter by final wealth and one by final fame.
LocalSelfJsonData& AddFamilyData(LocalSelfJsonData& save, double totalMoney, int reputation);

}  // namespace core
