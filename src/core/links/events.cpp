// What core calls of the life events: the scenarios and their rule flags, the yearly random event, the
// salt mines, the poetry quiz, the army campaign and the end-of-life challenge. Until their controllers
// are in the scene a life is a normal one without any of them.
#include "core/game/game_ctrl.h"
#include "core/links/links.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/retire/ensure_game_over.h"

namespace core {

namespace links {
CORE_UNTIL_LANDED void AddEventsGameParts(GameScene&) {}
CORE_UNTIL_LANDED void AddEventsMainParts(MainScene&) {}
CORE_UNTIL_LANDED void AddEventsLoadSteps(FileCtrlSteps&) {}
}  // namespace links

// Begin-game steps.
CORE_UNTIL_LANDED void GameCtrl::ScenarioInit() {}
CORE_UNTIL_LANDED void GameCtrl::ScenarioBeforeGameInit() {}
CORE_UNTIL_LANDED void GameCtrl::ScenarioAfterGameInit() {}
CORE_UNTIL_LANDED void GameCtrl::ArmyInit() {}
CORE_UNTIL_LANDED void GameCtrl::YearlyEventsInit() {}
CORE_UNTIL_LANDED void GameCtrl::PoetryInit() {}
CORE_UNTIL_LANDED void GameCtrl::SaltMinesInit() {}

// Year-turn steps.
CORE_UNTIL_LANDED void GameCtrl::ScenarioYearHooks() {}
CORE_UNTIL_LANDED void GameCtrl::SaltMineIncome() {}
CORE_UNTIL_LANDED void GameCtrl::ArmyYear() {}
CORE_UNTIL_LANDED void GameCtrl::SaltMinesNextYear() {}
CORE_UNTIL_LANDED void GameCtrl::YearlyRandomEvent() {}

// The scenario's rule flags: none is set outside a scenario.
CORE_UNTIL_LANDED bool GameCtrl::MoodBannedByScenario() const { return false; }
CORE_UNTIL_LANDED bool GameCtrl::ScenarioGameOverDirectly() const { return false; }
CORE_UNTIL_LANDED bool GameCtrl::ScenarioBansChallenge() const { return false; }
CORE_UNTIL_LANDED bool GameCtrl::ScenarioBansBusinessPanel() const { return false; }
CORE_UNTIL_LANDED bool GameCtrl::ScenarioBansIndustries() const { return false; }
CORE_UNTIL_LANDED bool GameCtrl::ScenarioIgnoresAchievements() const { return false; }
CORE_UNTIL_LANDED bool GameHintCtrl::ScenarioShowsOwnSummary() const { return false; }
CORE_UNTIL_LANDED bool GameHintCtrl::ScenarioIgnoresAssetLvHint() const { return false; }

// Values.
CORE_UNTIL_LANDED double GameCtrl::SaltMinesValue() const { return 0; }
CORE_UNTIL_LANDED bool GameCtrl::ChallengePlaying() const { return false; }

// Without the challenge there is nothing to offer: declining the extra years leads to the confirmation.
CORE_UNTIL_LANDED void GameCtrl::TryChallengeOffer() {
    if (objEnsureGameoverTab) objEnsureGameoverTab->Show();
}

// The popups of the events that the chains open.
CORE_UNTIL_LANDED void GameHintCtrl::OpenScenarioMessageTab() {}
CORE_UNTIL_LANDED bool GameHintCtrl::OpenArmyResult(events::ArmyFightRecordData&) { return false; }
CORE_UNTIL_LANDED bool GameHintCtrl::OpenDailyEvent() { return false; }
CORE_UNTIL_LANDED bool GameHintCtrl::OpenBusinessTip(const HintEvent&) { return false; }
// Without the challenge the offer is declined at once, which leads on to the confirmation.
CORE_UNTIL_LANDED void GameHintCtrl::OpenChallengeOffer() {
    if (auto game = GameCtrl::instance; game && game->objEnsureGameoverTab) game->objEnsureGameoverTab->Show();
}
CORE_UNTIL_LANDED void GameHintCtrl::SetBusinessTipWait(bool, bool) {}
CORE_UNTIL_LANDED void GameHintCtrl::ScenarioChainRanEmpty() {}

// The menu.
CORE_UNTIL_LANDED void MainCtrl::ScenarioPickerInit() {}
CORE_UNTIL_LANDED void MainCtrl::OpenScenarioPicker() {}
CORE_UNTIL_LANDED void MainCtrl::ScenarioPanelJumpSeason() {}
CORE_UNTIL_LANDED std::string MainCtrl::ScenarioName(int) const { return ""; }

}  // namespace core
