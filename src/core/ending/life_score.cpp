/*
 * Scores a life into the save record with free functions that keep no state of their own.
 * UpdateLocalSelfData runs the steps in order: best fortune, count of lives, average, points, and
 * the counters by wealth and fame. The points come from the table first and then take the bonuses.
 */
#include "core/ending/life_score.h"

#include <limits>

#include "engine/numbers.h"
#include "foundation/save/local_self_json_data.h"

namespace core {
namespace {

constexpr double kHundredMillion = 1e8, kTenMillion = 1e7, kMillion = 1e6;
constexpr int kLegendReputation = 1000, kWellKnownReputation = 500, kKnownReputation = 60, kFameReputation = 1;

/// The average moves by whole steps; a step too large for a 64-bit number is skipped.
void MoveAverage(LocalSelfJsonData& save, double finalMoney) {
    const double lives = save.allRound;
    // A negative average means that none is kept yet; it then starts from the best fortune spread
    // over the lives counted.
    if (save.retireMoneyAvg < 0) save.retireMoneyAvg = save.historicHighMoney / lives;
    // With an average of 100 and a third life of 400, the step is (400 - 100) / 3 = 100 and the
    // average becomes 200.
    const double quotient = (finalMoney - save.retireMoneyAvg) / lives;
    constexpr double kLimit = 9.2e18;
    // Written as a negation so that a NaN is skipped too.
    if (!(quotient > -kLimit && quotient < kLimit)) return;
    const auto step = static_cast<double>(engine::RoundToLong(quotient));
    if (save.retireMoneyAvg + step >= 0) save.retireMoneyAvg += step;
}

}  // namespace

std::int32_t SciencePoint(const std::vector<OverTalentPData>& rows, double totalMoney, double rateForTalentPoint) {
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (row->judgeValue <= totalMoney)
            return engine::RoundToInt(rateForTalentPoint * static_cast<double>(row->point));
    // Below every threshold the life still earns a point; the talent rate does not apply to it.
    return 1;
}

std::int32_t AwardedPoints(std::int32_t tablePoints, const LifeFigures& life) {
    const double bonus = 1 + life.adjGetTalentPointUp / 100;
    if (!life.rankedTalentMul) return engine::RoundToInt(bonus * tablePoints);
    // 10 table points with a multiplier of 1.5 and a bonus of 20 give 15 * 1.2 = 18.
    const float placed = *life.rankedTalentMul * static_cast<float>(tablePoints);
    return engine::RoundToInt(bonus * static_cast<double>(placed));
}

std::int32_t UpdateLocalSelfData(LocalSelfJsonData& save, const std::vector<OverTalentPData>& rows,
                                 const LifeFigures& life) {
    if (life.totalMoneyMax > save.historicHighMoney) save.historicHighMoney = life.totalMoneyMax;
    // Must come before MoveAverage, which divides by the count.
    save.allRound = save.allRound + 1;
    MoveAverage(save, life.totalMoney);
    const std::int32_t points = AwardedPoints(SciencePoint(rows, life.totalMoney, life.rateForTalentPoint), life);
    save.talentPoint += points;
    AddFamilyData(save, life.totalMoney, life.reputation);
    return points;
}

LocalSelfJsonData& AddFamilyData(LocalSelfJsonData& save, double totalMoney, int reputation) {
    // Tested from the top down, so 25 million raises just multimillionaireTime; less than a
    // million raises none.
    if (totalMoney >= kHundredMillion) {
        ++save.oneHundredMillion;
    } else if (totalMoney >= kTenMillion) {
        ++save.multimillionaireTime;
    } else if (totalMoney >= kMillion) {
        ++save.millionaireTime;
    }
    // The counters' names run backwards: unknownTime counts the most famous lives.
    if (reputation >= kLegendReputation) {
        ++save.unknownTime;
    } else if (reputation >= kWellKnownReputation) {
        ++save.littleFameTime;
    } else if (reputation >= kKnownReputation) {
        ++save.wellKnownTime;
    } else if (reputation >= kFameReputation) {
        ++save.LegendsTime;
    }
    return save;
}

}  // namespace core
