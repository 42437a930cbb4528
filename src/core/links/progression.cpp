// What core calls of the progression kept across lives: talents, heirlooms, achievements, daily missions
// and the sign-in calendar. Until they are in, a life has no talent effects or equipped heirlooms, and no
// achievement is reached.
#include "core/game/game_ctrl.h"
#include "core/links/links.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/summary/msg_summary_ctrl.h"
#include "foundation/save/player_prfs_tools.h"

namespace core {

namespace links {
void AddProgressionGameParts(GameScene&) {}
void AddProgressionMainParts(MainScene&) {}
void AddProgressionLoadSteps(FileCtrlSteps&) {}
}  // namespace links

// Begin-game steps.
void GameCtrl::EquippedHeirloomsInit() {}
void GameCtrl::HeirloomTrialCheck() {}
void GameCtrl::HeirloomPanelInit() {}
void GameCtrl::ContinuousHeirloomSkills() {}
void GameCtrl::TalentsAct() {}
void GameCtrl::DailyMissionsLifeInit() {}

// Year-turn steps.
void GameCtrl::FireHeirloomSkill(int) {}
void GameCtrl::YearAchievements() {}

// Achievements and missions.
std::optional<double> GameCtrl::AchievementValue(int) const { return std::nullopt; }
std::optional<double> GameCtrl::ChallengeTarget() const { return AchievementValue(1013); }
void GameCtrl::DailyMissionExecute(int, double, bool) {}
void GameCtrl::Achievement1005() {}
void GameCtrl::AddAchievementRows(engine::Panel&, std::vector<std::unique_ptr<engine::Node>>&) {}
void GameCtrl::FillHeirloomRow(MsgSummaryItem_Heirloom&, progression::HeirloomEntity&) {}

// The popups of the progression that the chains open.
void GameHintCtrl::PlayHeirloom4009(bool) {}
bool GameHintCtrl::OpenHeirloomTrial() { return false; }
void GameHintCtrl::FireHeirloom4002() {}
bool GameHintCtrl::OpenHeirloomHint(const HeirloomHintEvent&) { return false; }
bool GameHintCtrl::AchievementPopupShowing() const { return false; }
bool GameHintCtrl::OpenAchievementPopup(int) { return false; }
void MainHintCtrl::OpenSignInTab() {}

// The menu.
void MainCtrl::CareerAchievement(int, double) {}
void MainCtrl::TalentsInit() {}
void MainCtrl::TalentRedPoint() {}
void MainCtrl::HeirloomPanelsInit() {}
void MainCtrl::HeirloomLotteryUpdate() {}
void MainCtrl::HeirloomFreeTimeShow(float) {}
void MainCtrl::ResyncHeirloomFreeTime() {}
void MainCtrl::DailyMissionsInit() {}
void MainCtrl::DailyMissionUpdate() {}
void MainCtrl::TalentGuide() {}
void MainCtrl::OpenSignIn() {}
void MainCtrl::OpenAchievements() {}
void MainCtrl::OpenHeirlooms() {}
void MainCtrl::SignInRefreshTime(const std::string&) {}
bool MainCtrl::HeirloomMarkedAny() const { return PlayerPrfsTools::PlayData().heirloomSaveList.curMarkID != 0; }

/// The sum of the current levels of all talents, as the save holds them.
int MainCtrl::TalentAllLv() const {
    int total = 0;
    for (const auto& leaf : PlayerPrfsTools::PlayData().talentSave.allLeaves) total += leaf.curLevel;
    return total;
}

}  // namespace core
