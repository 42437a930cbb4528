// Calls into the economy of the life being played (its industry board and its house), and the
// economy's calls into heirlooms, achievements, daily missions and talents.
#include "core/game/game_ctrl.h"
#include "core/menu/main_ctrl.h"
#include "economy/house/house_ctrl.h"
#include "economy/industry/industry_ctrl.h"
#include "economy/industry/industry_data.h"
#include "economy/industry/industry_dialogs.h"
#include "economy/links/links.h"
#include "engine/runtime.h"
#include "progression/achievement/achievement_ctrl.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/links/links.h"
#include "progression/mission/daily_mission_state.h"

namespace progression::links {

namespace {

// Null when no life is running or the life has no board. The pointer is fetched again for each
// call and not stored, so it follows the current game, and each caller has to test it.
economy::IndustryCtrl* Board() {
    auto* game = core::GameCtrl::instance.get();
    return game ? game->industryCtrl : nullptr;
}

// A slot without data does not qualify. With a top level of 5, an open slot at level 4 passes and
// one at level 5 does not.
bool OpenBelowTop(const economy::Industry_Type_pf& slot) {
    const auto* data = slot.GetData();
    return data && slot.state == economy::IndustryState::Open && data->cur_level < data->level_Max;
}

}  // namespace

void UpdateLandUI() {
    if (auto* board = Board()) board->UpdateLandUI();
}

// Reads the industry table and not the board, so it also answers outside a life. An unknown id
// counts as not shown.
bool IndustryShown(std::int32_t industryId) {
    const auto* row = economy::IndustryDataDBModel::Instance().Get(industryId);
    return row && row->tag_show;
}

// No board gives 0, the same answer as a board without buildings.
int IndustryBuildingCount() {
    auto* board = Board();
    return board ? board->GetBuildingCount() : 0;
}

// Gathers the open industries below their top level, picks one at random and upgrades it through
// the skill path. The result tells the caller whether an upgrade was started; false means no board
// or no candidate.
bool UpgradeRandomOpenIndustry() {
    auto* board = Board();
    if (!board) return false;
    std::vector<economy::Industry_Type_pf*> candidates;
    for (auto* slot : board->GetIndustryList())
        if (OpenBelowTop(*slot)) candidates.push_back(slot);
    // Must come before the draw, since an empty list has no valid index to pick.
    if (candidates.empty()) return false;
    const int pick = engine::Runtime::Current().Rng().Range(0, static_cast<int>(candidates.size()));
    economy::Industry_UpLevel::UpgradeForSkill(candidates[static_cast<std::size_t>(pick)]->GetIndustry_No(), false);
    return true;
}

// The switch lives on the board, so a call made without a board leaves no trace and has to be
// repeated once one exists.
void SetHeirloom4009Enabled(bool enabled) {
    if (auto* board = Board()) board->tag_Heirloom4009SkillEnable = enabled;
}

// Plays the button's animation only when the board is waiting to show it. False tells the caller
// that nothing was revealed.
bool RevealIndustryVideoButton() {
    auto* board = Board();
    if (!board || !board->tag_needToShowADAni) return false;
    board->PlayAni_AD();
    return true;
}

// The game and its house controller are tested separately, as a game may be there without a house
// controller.
void ShowCurHouse() {
    auto* game = core::GameCtrl::instance.get();
    if (game && game->houseCtrl) game->houseCtrl->ShowCurHouse();
}

}  // namespace progression::links

namespace economy::links {

namespace {
progression::DailyMissionState& Missions() { return progression::DailyMissionState::Instance(); }
}  // namespace

// The id is handed on as the heirloom's table ID, which works because a row carries the skill of
// its own number. The result is whether the skill acted, which can be false even for an equipped
// heirloom.
bool HeirloomAct(int skillId) { return progression::HeirloomCtrl::Instance().heirloomSkill.ActEquipImdSkill(skillId); }
// Only looks the heirloom up; unlike HeirloomAct it fires no skill.
bool HeirloomEquipped(int heirloomId) { return progression::HeirloomCtrl::Instance().Equipped(heirloomId) != nullptr; }
void Achievement1001() { progression::AchievementCtrl::Instance().Achievement1001(); }
void Achievement1004() { progression::AchievementCtrl::Instance().Achievement1004(); }
void Achievement1009(int years) { progression::AchievementCtrl::Instance().Achievement1009(years); }
void Achievement1010(int years) { progression::AchievementCtrl::Instance().Achievement1010(years); }
// Reads the achievement's target through a static call, not the player's progress towards it.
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
// Refreshes the talent mark on the main menu, and does nothing while there is no menu.
void TalentRedPoint() {
    if (auto menu = core::MainCtrl::instance) menu->TalentRedPoint();
}

}  // namespace economy::links
