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
void AddEventsGameParts(GameScene&) {}
void AddEventsMainParts(MainScene&) {}
void AddEventsLoadSteps(FileCtrlSteps&) {}
}  // namespace links

// Begin-game steps.
void GameCtrl::ScenarioInit() {}
void GameCtrl::ScenarioBeforeGameInit() {}
void GameCtrl::ScenarioAfterGameInit() {}
void GameCtrl::ArmyInit() {}
void GameCtrl::YearlyEventsInit() {}
void GameCtrl::PoetryInit() {}
void GameCtrl::SaltMinesInit() {}

// Year-turn steps.
void GameCtrl::ScenarioYearHooks() {}
void GameCtrl::SaltMineIncome() {}
void GameCtrl::ArmyYear() {}
void GameCtrl::SaltMinesNextYear() {}
void GameCtrl::YearlyRandomEvent() {}

// The scenario's rule flags: none is set outside a scenario.
bool GameCtrl::MoodBannedByScenario() const { return false; }
bool GameCtrl::ScenarioGameOverDirectly() const { return false; }
bool GameCtrl::ScenarioBansChallenge() const { return false; }
bool GameCtrl::ScenarioBansBusinessPanel() const { return false; }
bool GameCtrl::ScenarioBansIndustries() const { return false; }
bool GameCtrl::ScenarioIgnoresAchievements() const { return false; }
bool GameHintCtrl::ScenarioShowsOwnSummary() const { return false; }
bool GameHintCtrl::ScenarioIgnoresAssetLvHint() const { return false; }

// Values.
double GameCtrl::SaltMinesValue() const { return 0; }
bool GameCtrl::ChallengePlaying() const { return false; }

// Without the challenge there is nothing to offer: declining the extra years leads to the confirmation.
void GameCtrl::TryChallengeOffer() {
    if (objEnsureGameoverTab) objEnsureGameoverTab->Show();
}

// The popups of the events that the chains open.
void GameHintCtrl::OpenScenarioMessageTab() {}
bool GameHintCtrl::OpenArmyResult(events::ArmyFightRecordData&) { return false; }
bool GameHintCtrl::OpenDailyEvent() { return false; }
bool GameHintCtrl::OpenBusinessTip(const HintEvent&) { return false; }
void GameHintCtrl::OpenChallengeOffer() {}
void GameHintCtrl::SetBusinessTipWait(bool, bool) {}
void GameHintCtrl::ScenarioChainRanEmpty() {}

// The menu.
void MainCtrl::ScenarioPickerInit() {}
void MainCtrl::OpenScenarioPicker() {}
void MainCtrl::ScenarioPanelJumpSeason() {}
std::string MainCtrl::ScenarioName(int) const { return ""; }

}  // namespace core
