/*
 * Builds the day's pools of drawable missions from the achievement table, draws from them one at a
 * time and pays the claims. GetMission starts a day: it resets the record, then InitMission fills
 * the pools and GetNextMission draws the first mission. Later draws need pools filled by an
 * earlier InitMission on the same object, since GetNextMission just takes from them. Claim turns
 * the eligible flag, which DailyMissionState sets when a mission reaches its target, into talent
 * points or diamonds.
 */
#include "progression/mission/daily_mission_rules.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/numbers.h"
#include "engine/runtime.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/achievement/achievement_data.h"
#include "progression/links/links.h"
#include "progression/mission/daily_mission_state.h"
#include "progression/talent/talent_ctrl.h"

namespace progression {
namespace {

/// 1015 needs more than this summed talent level; 1049 less than the other (every talent at its top).
constexpr int kRankedMissionLevel = 9;
constexpr int kAllTalentsLevel = 150;
/// 1018 stays possible while every ship level is below this.
constexpr int kShipLevelCap = 100;
constexpr std::int32_t kGoodsOffset = 31;
// Goods missions that wait for an unlock. Less the offset they are goods 1005, 1010, 1011 and
// 1012.
constexpr std::array<std::int32_t, 4> kLockableGoodsMissions{1036, 1041, 1042, 1043};
constexpr std::int32_t kFirstLockableIndustryMission = 1026;
constexpr std::int32_t kLastIndustryMission = 1031;
constexpr std::array<const char*, 3> kAwardKeys{"tx_code_DailyMission_AwardFirst", "tx_code_DailyMission_AwardSecond",
                                                "tx_code_DailyMission_AwardThree"};

void Remove(std::vector<std::int32_t>& pool, std::int32_t id) { std::erase(pool, id); }

/// The goods' unlock state decides when the save lists it; otherwise the rules below apply.
std::optional<bool> GoodsUnlocked(std::int32_t goodsId) {
    for (const auto& state : PlayerPrfsTools::PlayData().goodsStateList.listGoodsState)
        if (state.leafID == goodsId) return state.tag_unlock;
    return std::nullopt;
}

}  // namespace

bool DailyMissionRules::CanMission(std::int32_t ID) {
    const int summed = TalentCtrl::Instance().SummedLevel();
    if (ID == 1015) return summed > kRankedMissionLevel;
    if (ID == 1018) {
        const auto& port = PlayerPrfsTools::PlayData().hookSave;
        return port.ship_countLv < kShipLevelCap && port.ship_loadLv < kShipLevelCap &&
               port.ship_speedLv < kShipLevelCap;
    }
    if (ID >= 1044 && ID <= 1048) return false;
    // A goods id the save does not list falls through. No later test matches these four missions,
    // so such a mission is offered.
    if (std::ranges::find(kLockableGoodsMissions, ID) != kLockableGoodsMissions.end())
        if (const auto unlocked = GoodsUnlocked(ID - kGoodsOffset)) return *unlocked;
    if (ID == 1049) return summed < kAllTalentsLevel;
    // Missions 1020 to 1025 lie below this range and are offered without asking whether their
    // industry is shown.
    if (ID >= kFirstLockableIndustryMission && ID <= kLastIndustryMission)
        return links::IndustryShown(DailyMissionState::Instance().GetIndustryID(ID, true));
    return true;
}

void DailyMissionRules::InitMission(const DailyMissionData& dmd) {
    temp_ID_MissionList_Grade_1.clear();
    temp_ID_MissionList_Grade_2.clear();
    for (const auto& row : AchievementDataDBModel::Instance().GetList()) {
        if (row.ID == 0 || !row.tag_singleRound || !CanMission(row.markID)) continue;
        if (row.grade == kGradeThird) temp_ID_MissionList_Grade_2.push_back(row.markID);
        if (row.grade == kGradeFirstTwo) temp_ID_MissionList_Grade_1.push_back(row.markID);
    }
    // Taking out the drawn ids keeps a mission from coming twice in a day when the pools are
    // rebuilt between two draws.
    for (const std::int32_t drawn : dmd.ID_MissionList) {
        Remove(temp_ID_MissionList_Grade_1, drawn);
        Remove(temp_ID_MissionList_Grade_2, drawn);
    }
}

bool DailyMissionRules::GetMission(DailyMissionData& dmd) {
    if (dmd.isInitToday) return false;
    dmd.isInitToday = true;
    dmd.isEligibleForAward = false;
    // The list must be empty before InitMission runs, or the previous day's missions would be kept
    // out of the new pools.
    dmd.ID_MissionList.clear();
    dmd.missionAccomplishedCount = 0;
    dmd.isFinished = false;
    InitMission(dmd);
    GetNextMission(dmd);
    return true;
}

void DailyMissionRules::GetNextMission(DailyMissionData& dmd) {
    // Each pass erases its candidate, so the loop ends with one mission added or with an empty
    // pool.
    while (static_cast<int>(dmd.ID_MissionList.size()) < kMissionsPerDay) {
        auto& pool = dmd.ID_MissionList.size() == 2 ? temp_ID_MissionList_Grade_2 : temp_ID_MissionList_Grade_1;
        if (pool.empty()) return;
        const int index = engine::Runtime::Current().Rng().Range(0, static_cast<int>(pool.size()));
        const std::int32_t candidate = pool[static_cast<std::size_t>(index)];
        pool.erase(pool.begin() + index);
        // Levels and unlocks can change after the pools were built, so the candidate is tested
        // again. A refused one stays out until the next InitMission.
        if (!CanMission(candidate)) continue;
        dmd.ID_MissionList.push_back(candidate);
        // This writes the player's whole record, so the draw is stored only if dmd is the part of
        // that record.
        PlayerPrfsTools::SaveUserData(PlayerPrfsTools::PlayData());
        return;
    }
}

DailyMissionRules::Award DailyMissionRules::AwardOf(int count, double factor) {
    Award award;
    if (count < 1 || count > kMissionsPerDay) return award;
    const auto amount = engine::ParseLong(links::LanguageText(kAwardKeys[static_cast<std::size_t>(count - 1)]));
    // A text that does not read as a number pays 0. With the text "20" and factor 2, claim 1 pays
    // 40 talent points and claim 3 pays 40 diamonds.
    const double paid = static_cast<double>(amount.value_or(0)) * factor;
    (count == kMissionsPerDay ? award.diamonds : award.talentPoints) = paid;
    return award;
}

bool DailyMissionRules::Claim(LocalSelfJsonData& save, double factor, Award* paid) {
    auto& dmd = save.dailyMissionData;
    if (!dmd.isEligibleForAward) return false;
    dmd.isEligibleForAward = false;
    // A negative stored count is lifted to 1: -3 gives max(-2, 1). The count is also the list
    // index DailyMissionState::GetID reads, so after the first claim it points at the second
    // entry, which GetNextMission has to add.
    dmd.missionAccomplishedCount = std::max(dmd.missionAccomplishedCount + 1, 1);
    const Award award = AwardOf(dmd.missionAccomplishedCount, factor);
    // The amounts are added in memory and not written here, so saving is left to the caller.
    save.talentPoint += award.talentPoints;
    save.diamond += award.diamonds;
    if (dmd.missionAccomplishedCount == kMissionsPerDay) dmd.isFinished = true;
    if (paid) *paid = award;
    return true;
}

}  // namespace progression
