/*
 * Computes how a ranked life changes the integral and how that change is worded and animated. The
 * functions keep no state: StartCharge gives the provisional loss, ManageIntegral later takes it
 * back and applies the real place, and GetWordNumber and LevelSteps turn the result into text and
 * animation steps. BigWinRatio feeds both BigWinBonus and BigWinWordKey, with an empty ratio
 * meaning no big win.
 */
#include "online/ranked/settlement_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "online/ranked/qualify_levels.h"

namespace online {

int PlaceChange(const QualifyingRankingData& row, Qualifying_BigLevel tier) {
    int change = row.changePoint;
    if (tier == Qualifying_BigLevel::Qingtong) change += row.qingtongProtect;
    if (tier == Qualifying_BigLevel::Baiyin) change += row.baiyinProtect;
    return change;
}

int StartCharge(const QualifyingRankingData& lastPlace, const QualifyingBigLevel& tier, int curIntegral) {
    int charge = PlaceChange(lastPlace, tier.bigLevel);
    // Charges are negative, so max picks the smaller loss. With a door of 100, an integral of 120
    // and a last-place change of -30, the charge is -20, which lands exactly on the door.
    if (tier.bigLevel != Qualifying_BigLevel::Wangzhe) charge = std::max(charge, tier.lvDoor - curIntegral);
    return charge;
}

std::optional<long long> BigWinRatio(double playerAssets, double runnerUpAssets) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative assets.
    if (!(runnerUpAssets > 0)) return std::nullopt;
    // The thresholds see the rounded value: 9.5 becomes 10 and earns 5, while 4.5 becomes 4 and
    // earns only 2.
    return engine::RoundToLong(playerAssets / runnerUpAssets);
}

int BigWinBonus(std::optional<long long> ratio) {
    if (!ratio) return 0;
    if (*ratio >= 10) return 5;
    if (*ratio >= 5) return 3;
    if (*ratio >= 2) return 2;
    return 0;
}

// Uses the same thresholds as BigWinBonus, so a line appears exactly when there is a bonus; change
// both together.
std::string BigWinWordKey(std::optional<long long> ratio) {
    if (!ratio) return {};
    if (*ratio >= 10) return "tx_code_QualifyingCaiShenZhuanShi";
    if (*ratio >= 5) return "tx_code_QualifyingFuJiaYiFang";
    if (*ratio >= 2) return "tx_code_QualifyingCaiYunHengTong";
    return {};
}

SettlementChange ManageIntegral(int curIntegral, int subIntegral, const QualifyingRankingData& place,
                                const QualifyingBigLevel& tier, int bonus) {
    SettlementChange change;
    // subIntegral is the signed charge, so subtracting it refunds it: 100 with a charge of -20
    // gives 120 back.
    change.formerIntegral = curIntegral - subIntegral;
    change.curIntegral = change.formerIntegral + PlaceChange(place, tier.bigLevel) + bonus;
    // The bonus is already counted here, and landing exactly on the door also sets the flag. From
    // 120 with a door of 100, a change of -30 gives 90, which is raised to 100 with a protect
    // point of -20.
    if (tier.bigLevel != Qualifying_BigLevel::Wangzhe && change.curIntegral <= tier.lvDoor) {
        change.curIntegral = tier.lvDoor;
        change.tag_bigLvProtect = true;
        change.bigLvProtectPoint = tier.lvDoor - change.formerIntegral;
    }
    return change;
}

WordNumber GetWordNumber(const QualifyingRankingData& place, Qualifying_BigLevel tier, const SettlementChange& change) {
    int c = place.changePoint;
    // Tested on the raw place change, so a gain is shown without the tier's addend and is not
    // marked as protected.
    if (c >= 0) return {"+" + std::to_string(c), false};
    bool protectedChange = false;
    if (tier == Qualifying_BigLevel::Baiyin) {
        c += place.baiyinProtect;
        protectedChange = true;
    } else if (tier == Qualifying_BigLevel::Qingtong) {
        c += place.qingtongProtect;
        protectedChange = true;
    }
    // The floor has the last word: its point replaces the sum with the addend, since it is the
    // change really applied.
    if (change.tag_bigLvProtect) {
        c = change.bigLvProtectPoint;
        protectedChange = true;
    }
    // A loss that the protection cut to nothing still reads as a loss.
    return {c == 0 ? std::string("-0") : std::to_string(c), protectedChange};
}

std::vector<LevelStep> LevelSteps(QualifyingSmallLevel* former, QualifyingSmallLevel* current,
                                  const std::vector<QualifyingSmallLevel*>& ladder) {
    std::vector<LevelStep> steps;
    if (!former || !current || former == current) return steps;
    const auto position = [&](const QualifyingSmallLevel* level) {
        return std::find(ladder.begin(), ladder.end(), level) - ladder.begin();
    };
    auto at = position(former);
    const auto target = position(current);
    // find yields the ladder's size for a level that isn't in it; walking from or to there would
    // read past the end.
    if (at == static_cast<long>(ladder.size()) || target == static_cast<long>(ladder.size())) return steps;
    const long direction = target > at ? 1 : -1;
    // Going from position 3 to 5 yields 3 to 4, then 4 to 5. Both ends are inside the ladder, so
    // at + direction is too.
    for (; at != target; at += direction) {
        LevelStep step{ladder[at], ladder[at + direction], QualifyingAniType::None};
        if (direction < 0) {
            step.type = QualifyingAniType::Down;
        } else {
            // Only rises distinguish a new tier from a step within one; a drop is Down in either
            // case.
            step.type =
                step.from->bigLevel == step.to->bigLevel ? QualifyingAniType::SmallUp : QualifyingAniType::BigUp;
        }
        steps.push_back(step);
    }
    return steps;
}

}  // namespace online
