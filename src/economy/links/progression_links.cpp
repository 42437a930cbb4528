// Heirlooms, achievements, daily missions and talents, as the economy calls them.
#include "core/menu/main_ctrl.h"
#include "economy/links/links.h"
#include "progression/achievement/achievement_ctrl.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/mission/daily_mission_state.h"

namespace economy::links {

namespace {
progression::DailyMissionState& Missions() { return progression::DailyMissionState::Instance(); }
}  // namespace

bool HeirloomAct(int skillId) { return progression::HeirloomCtrl::Instance().heirloomSkill.ActEquipImdSkill(skillId); }
bool HeirloomEquipped(int heirloomId) { return progression::HeirloomCtrl::Instance().Equipped(heirloomId) != nullptr; }
void Achievement1001() { progression::AchievementCtrl::Instance().Achievement1001(); }
void Achievement1004() { progression::AchievementCtrl::Instance().Achievement1004(); }
void Achievement1009(int years) { progression::AchievementCtrl::Instance().Achievement1009(years); }
void Achievement1010(int years) { progression::AchievementCtrl::Instance().Achievement1010(years); }
double AchievementValue(int id) { return progression::AchievementCtrl::TargetOf(id); }
int DailyMissionGoodsId() { return Missions().GetGoodsID(0, false); }
int DailyMissionIndustryId() { return Missions().GetIndustryID(0, false); }
int DailyMissionId() { return Missions().GetID(); }
int DailyMissionIdOfIndustry(int industryId) { return progression::DailyMissionState::GetIDOfIndustry(industryId); }
void DailyMissionExecute(int id, double value, bool isSetValue) {
    Missions().DailyMissionExecute(id, value, isSetValue);
}
void DailyMissionJudgeAchievement(int id, double value, bool isSetValue) {
    Missions().JudgeFinishedAchievement(id, value, isSetValue);
}
void TalentRedPoint() {
    if (auto menu = core::MainCtrl::instance) menu->TalentRedPoint();
}

}  // namespace economy::links
