// What core calls of partners and family: dating, marriage, children, banquets, entertainment and mood
// events. Until their controllers are in the scene a life has no partners or children.
#include "core/game/game_ctrl.h"
#include "core/hero/mood_amounts.h"
#include "core/hero/player.h"
#include "core/links/links.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/main_hint_ctrl.h"

namespace core {

namespace links {
void AddFamilyGameParts(GameScene&) {}
void AddFamilyMainParts(MainScene&) {}
void AddFamilyLoadSteps(FileCtrlSteps&) {}
}  // namespace links

// Begin-game steps.
void GameCtrl::ResetBanquetLevelUpHint() {}
void GameCtrl::ChildrenPanelInit() {}
void GameCtrl::MoodEventsInit() {}
void GameCtrl::EntertainmentInit() {}
void GameCtrl::BanquetsInit() {}

// Year-turn steps.
void GameCtrl::ResetFeatureYearFlags() {}
void GameCtrl::MoodEvents() {}
void GameCtrl::ChildrenYear() {}
void GameCtrl::ChildUpkeep() {}
void GameCtrl::PartnerIncidents() {}
void GameCtrl::HideFamilyPanel() {}

// Values and effects.
const MoodAmounts& GameCtrl::MoodAmountsOfLife() const {
    static const MoodAmounts kDefaults;
    return kDefaults;
}
void GameCtrl::BanquetReputationChanged() {}
void GameCtrl::DatingEmptyRollRateUpdate(float) {}
void GameCtrl::HighMoodPartnerCheck() {}
std::string GameCtrl::ChildName(family::ChildEntity&) const { return ""; }
bool GameCtrl::ChildIsMale(family::ChildEntity&) const { return false; }
int GameCtrl::ChildCount() const { return 0; }
double GameCtrl::PartnerRollCount() const { return 0; }

// The end of a life.
void GameCtrl::ChildEvaluationTableInit() {}
std::string GameCtrl::SpouseLines() const { return ""; }
std::optional<GameCtrl::ChildEvaluationText> GameCtrl::ChildEvaluation() const { return std::nullopt; }

// The hero's spouses.
void Player::ClearFereLoveTime() {}

// The popups of the family that the chains open.
void GameHintCtrl::RefreshDatingItems() {}
bool GameHintCtrl::OpenFirstSpouseChoice() { return false; }
bool GameHintCtrl::OpenBanquetAward(const std::string&) { return false; }
bool GameHintCtrl::OpenBanquetLevelUp(const std::string&) { return false; }
bool GameHintCtrl::OpenFere3007Choice() { return false; }
bool GameHintCtrl::OpenFereIncident() { return false; }
bool GameHintCtrl::OpenChildJobQuestion(family::ChildEntity&) { return false; }
void GameHintCtrl::RemoveUnmarriedPregnant() {}
bool GameHintCtrl::OpenChildNaming(family::FerePersonBase&) { return false; }
bool GameHintCtrl::OpenFereEncounter(const HintEvent&) { return false; }
bool GameHintCtrl::OpenFereCombineTip(const HintEvent&) { return false; }
void GameHintCtrl::ShowDateRedPoint() {}
void GameHintCtrl::BanquetChainRanEmpty() {}
void GameHintCtrl::GetPregnentFere() {}
bool MainHintCtrl::OpenFereHint(const HintWithFereEvent&) { return false; }
bool MainHintCtrl::OpenFereSexChoice() { return false; }

}  // namespace core
