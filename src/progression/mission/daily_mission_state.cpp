/*
 * Counts events towards the shown daily mission and towards the badges of the current life, and
 * converts between mission, goods and industry ids. DailyMissionExecute advances the mission GetID
 * reports, keeps its counter in the save and marks the award claimable at the target.
 * JudgeFinishedAchievement does the same for badges with counters in memory, which InitValueInGame
 * clears, and hands a reached badge to FinishedAchievement. Both arrays here and the saved ones
 * use the same slot, the id less 1000.
 */
#include "progression/mission/daily_mission_state.h"

#include <array>

#include "engine/runtime.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/achievement/achievement_ctrl.h"
#include "progression/achievement/achievement_data.h"
#include "progression/links/links.h"

namespace progression {
namespace {

/// Industries 1001 to 1012 in order, and the mission of each.
constexpr std::int32_t kFirstIndustry = 1001;
// The position gives the industry: 1001 has mission 1027, 1005 has 1026. Each mission from 1020 to
// 1031 stands here once, so GetIndustryID can search the table backwards.
constexpr std::array<std::int32_t, 12> kMissionOfIndustry{1027, 1021, 1022, 1023, 1026, 1024,
                                                          1031, 1025, 1030, 1020, 1028, 1029};
constexpr std::int32_t kFirstIndustryMission = 1020;
constexpr std::int32_t kLastIndustryMission = 1031;
constexpr std::int32_t kFirstGoodsMission = 1032;
constexpr std::int32_t kLastGoodsMission = 1043;
/// A goods mission's id is the goods id plus this.
constexpr std::int32_t kGoodsOffset = 31;
/// What an unknown industry maps to.
constexpr std::int32_t kUnknownIndustryMission = 1001;
constexpr std::int32_t kEmptyListMission = 1001;

/// Badges of the menu and of the ranked mode, which never pop up in a life.
bool QuietBadge(std::int32_t id) { return (id >= 1015 && id <= 1019) || id == 1049; }

}  // namespace

DailyMissionState& DailyMissionState::Instance() { return engine::Runtime::Current().Single<DailyMissionState>(); }

bool DailyMissionState::InRange(std::int32_t ID) {
    return ID >= kFirstIndexedID && ID < kFirstIndexedID + static_cast<std::int32_t>(kSlots);
}

// Call it after InRange: an id below 1000 would wrap round to a huge index.
std::size_t DailyMissionState::Slot(std::int32_t ID) { return static_cast<std::size_t>(ID - kFirstIndexedID); }

void DailyMissionState::InitValueInGame() {
    values_Achievement.assign(kSlots, 0.0);
    isShowAchievement.assign(kSlots, false);
}

void DailyMissionState::JudgeFinishedAchievement(std::int32_t ID, double addValue, bool isSetValue) {
    if (!InRange(ID)) return;
    if (links::LifeRunning() && links::ScenarioIgnoresAchievements()) return;
    const std::size_t slot = Slot(ID);
    // A badge that has popped up stops counting until InitValueInGame clears the flag.
    if (isShowAchievement[slot]) return;
    // Even with isSetValue the value is added to the counter, not put in its place.
    values_Achievement[slot] += isSetValue ? addValue : 1;
    // With a target of 3, steps one and two return here; the third makes 3 > 3 false and the badge
    // is reached.
    if (AchievementCtrl::TargetOf(ID) > values_Achievement[slot]) return;
    values_Achievement[slot] = 0;
    FinishedAchievement(ID);
}

void DailyMissionState::FinishedAchievement(std::int32_t ID) {
    if (!InRange(ID)) return;
    const std::size_t slot = Slot(ID);
    auto& save = PlayerPrfsTools::PlayData();
    auto& finished = save.achievementLevel.isFinishedAchievements;
    // The stored flag is tested first, so reaching a badge again in a later life does not write
    // the save again.
    if (slot < finished.size() && !finished[slot]) {
        finished[slot] = true;
        PlayerPrfsTools::SaveUserData(save);
    }
    // Returning here leaves isShowAchievement false, so a quiet badge goes on counting from 0
    // after each time it is reached.
    if (QuietBadge(ID)) return;
    links::ShowAchievementHint(ID);
    isShowAchievement[slot] = true;
}

void DailyMissionState::DailyMissionExecute(std::int32_t ID, double addValue, bool isSetValue) {
    if (links::LifeRunning() && links::ScenarioIgnoresDailyMissions()) return;
    // Quiet badges are counted before the tests below, so they advance even when another mission
    // is shown.
    if (QuietBadge(ID)) JudgeFinishedAchievement(ID, addValue, isSetValue);
    auto& save = PlayerPrfsTools::PlayData();
    auto& dmd = save.dailyMissionData;
    // Once the award is claimable, further events are dropped until DailyMissionRules::Claim
    // clears the flag.
    if (!InRange(ID) || ID != GetID() || dmd.isEligibleForAward) return;
    const std::size_t slot = Slot(ID);
    if (slot >= dmd.values.size()) return;
    dmd.values[slot] += isSetValue ? addValue : 1;
    // Every step is saved, so partial progress outlives the session.
    PlayerPrfsTools::SaveUserData(save);
    if (AchievementCtrl::TargetOf(ID) > dmd.values[slot]) return;
    dmd.values[slot] = 0;
    dmd.isEligibleForAward = true;
    // The flag is already set at this point, so the widget can draw the mission as claimable.
    links::RefreshDailyMissionWidget();
    auto& finished = save.achievementLevel.isFinishedAchievements;
    if (slot < finished.size()) finished[slot] = true;
    PlayerPrfsTools::SaveUserData(save);
}

std::int32_t DailyMissionState::GetID() {
    auto& dmd = PlayerPrfsTools::PlayData().dailyMissionData;
    if (dmd.ID_MissionList.empty()) return kEmptyListMission;
    if (dmd.isFinished) return dmd.ID_MissionList.back();
    if (dmd.missionAccomplishedCount < 0) dmd.missionAccomplishedCount = 0;
    const auto index = static_cast<std::size_t>(dmd.missionAccomplishedCount);
    // After a claim the count is one ahead of the list until the next draw: count 1 with one entry
    // gives kNoMission.
    return index < dmd.ID_MissionList.size() ? dmd.ID_MissionList[index] : kNoMission;
}

std::int32_t DailyMissionState::GetGoodsID(std::int32_t ID, bool isGet) {
    const std::int32_t mission = isGet ? ID : GetID();
    // Mission 1036 gives goods 1005; a mission outside 1032 to 1043 gives 0.
    return mission >= kFirstGoodsMission && mission <= kLastGoodsMission ? mission - kGoodsOffset : 0;
}

std::int32_t DailyMissionState::GetIndustryID(std::int32_t ID, bool isGet) {
    const std::int32_t mission = isGet ? ID : GetID();
    if (mission < kFirstIndustryMission || mission > kLastIndustryMission) return 0;
    for (std::size_t i = 0; i < kMissionOfIndustry.size(); ++i)
        if (kMissionOfIndustry[i] == mission) return kFirstIndustry + static_cast<std::int32_t>(i);
    return 0;
}

std::int32_t DailyMissionState::GetIDOfGoodsID(std::int32_t goodsID) { return goodsID + kGoodsOffset; }

std::int32_t DailyMissionState::GetIDOfIndustry(std::int32_t industryID) {
    const std::int32_t index = industryID - kFirstIndustry;
    // An unknown industry gives 1001 here, whereas an unknown mission gives 0 in GetIndustryID.
    if (index < 0 || index >= static_cast<std::int32_t>(kMissionOfIndustry.size())) return kUnknownIndustryMission;
    return kMissionOfIndustry[static_cast<std::size_t>(index)];
}

}  // namespace progression
