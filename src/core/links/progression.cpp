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
CORE_UNTIL_LANDED void AddProgressionGameParts(GameScene&) {}
CORE_UNTIL_LANDED void AddProgressionMainParts(MainScene&) {}
CORE_UNTIL_LANDED void AddProgressionLoadSteps(FileCtrlSteps&) {}
}  // namespace links

// Begin-game steps.
CORE_UNTIL_LANDED void GameCtrl::EquippedHeirloomsInit() {}
CORE_UNTIL_LANDED void GameCtrl::HeirloomTrialCheck() {}
CORE_UNTIL_LANDED void GameCtrl::HeirloomPanelInit() {}
CORE_UNTIL_LANDED void GameCtrl::ContinuousHeirloomSkills() {}
CORE_UNTIL_LANDED void GameCtrl::TalentsAct() {}
CORE_UNTIL_LANDED void GameCtrl::DailyMissionsLifeInit() {}

// Year-turn steps.
CORE_UNTIL_LANDED void GameCtrl::FireHeirloomSkill(int) {}
CORE_UNTIL_LANDED void GameCtrl::YearAchievements() {}

// Achievements and missions.
CORE_UNTIL_LANDED std::optional<double> GameCtrl::AchievementValue(int) const { return std::nullopt; }
CORE_UNTIL_LANDED std::optional<double> GameCtrl::ChallengeTarget() const { return AchievementValue(1013); }
CORE_UNTIL_LANDED void GameCtrl::DailyMissionExecute(int, double, bool) {}
CORE_UNTIL_LANDED void GameCtrl::Achievement1005() {}
CORE_UNTIL_LANDED void GameCtrl::AddAchievementRows(engine::Panel&, std::vector<std::unique_ptr<engine::Node>>&) {}
CORE_UNTIL_LANDED void GameCtrl::FillHeirloomRow(MsgSummaryItem_Heirloom&, progression::HeirloomEntity&) {}

// The popups of the progression that the chains open.
CORE_UNTIL_LANDED void GameHintCtrl::PlayHeirloom4009(bool) {}
CORE_UNTIL_LANDED bool GameHintCtrl::OpenHeirloomTrial() { return false; }
CORE_UNTIL_LANDED void GameHintCtrl::FireHeirloom4002() {}
CORE_UNTIL_LANDED bool GameHintCtrl::OpenHeirloomHint(const HeirloomHintEvent&) { return false; }
CORE_UNTIL_LANDED bool GameHintCtrl::AchievementPopupShowing() const { return false; }
CORE_UNTIL_LANDED bool GameHintCtrl::OpenAchievementPopup(int) { return false; }
CORE_UNTIL_LANDED void MainHintCtrl::OpenSignInTab() {}

// The menu.
CORE_UNTIL_LANDED void MainCtrl::CareerAchievement(int, double) {}
CORE_UNTIL_LANDED void MainCtrl::TalentsInit() {}
CORE_UNTIL_LANDED void MainCtrl::TalentRedPoint() {}
CORE_UNTIL_LANDED void MainCtrl::HeirloomPanelsInit() {}
CORE_UNTIL_LANDED void MainCtrl::HeirloomLotteryUpdate() {}
CORE_UNTIL_LANDED void MainCtrl::HeirloomFreeTimeShow(float) {}
CORE_UNTIL_LANDED void MainCtrl::ResyncHeirloomFreeTime() {}
CORE_UNTIL_LANDED void MainCtrl::DailyMissionsInit() {}
CORE_UNTIL_LANDED void MainCtrl::DailyMissionUpdate() {}
CORE_UNTIL_LANDED void MainCtrl::TalentGuide() {}
CORE_UNTIL_LANDED void MainCtrl::OpenSignIn() {}
CORE_UNTIL_LANDED void MainCtrl::OpenAchievements() {}
CORE_UNTIL_LANDED void MainCtrl::OpenHeirlooms() {}
CORE_UNTIL_LANDED void MainCtrl::SignInRefreshTime(const std::string&) {}
CORE_UNTIL_LANDED bool MainCtrl::HeirloomMarkedAny() const {
    return PlayerPrfsTools::PlayData().heirloomSaveList.curMarkID != 0;
}

/// The sum of the current levels of all talents, as the save holds them.
CORE_UNTIL_LANDED int MainCtrl::TalentAllLv() const {
    int total = 0;
    for (const auto& leaf : PlayerPrfsTools::PlayData().talentSave.allLeaves) total += leaf.curLevel;
    return total;
}

}  // namespace core
