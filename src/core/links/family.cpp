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
// Nullopt stands for having no portrait at all, so a caller has to test it before using the name.
CORE_UNTIL_LANDED std::optional<std::string> FirstPartnerHalfIcon() { return std::nullopt; }
CORE_UNTIL_LANDED bool FirstPartnerMale() { return false; }
// An empty body keeps the composer free of conditions: it calls each feature in turn, and this one
// leaves the scene as it was.
CORE_UNTIL_LANDED void AddFamilyGameParts(GameScene&) {}
CORE_UNTIL_LANDED void AddFamilyMainParts(MainScene&) {}
CORE_UNTIL_LANDED void AddFamilyLoadSteps(FileCtrlSteps&) {}
}  // namespace links

// Begin-game steps.
CORE_UNTIL_LANDED void GameCtrl::ResetBanquetLevelUpHint() {}
CORE_UNTIL_LANDED void GameCtrl::ChildrenPanelInit() {}
CORE_UNTIL_LANDED void GameCtrl::MoodEventsInit() {}
CORE_UNTIL_LANDED void GameCtrl::EntertainmentInit() {}
CORE_UNTIL_LANDED void GameCtrl::BanquetsInit() {}

// Year-turn steps.
CORE_UNTIL_LANDED void GameCtrl::ResetFeatureYearFlags() {}
CORE_UNTIL_LANDED void GameCtrl::MoodEvents() {}
CORE_UNTIL_LANDED void GameCtrl::ChildrenYear() {}
CORE_UNTIL_LANDED void GameCtrl::ChildUpkeep() {}
CORE_UNTIL_LANDED void GameCtrl::PartnerIncidents() {}
// TutorialMarketStep calls this just before it shows the market tab. With nothing to hide, that
// step goes straight on to the tab.
CORE_UNTIL_LANDED void GameCtrl::HideFamilyPanel() {}
// False reports that no panel came up. A body that does open one has to return true, or its caller
// cannot tell the two cases apart.
CORE_UNTIL_LANDED bool GameCtrl::OpenFamilyPanel() { return false; }
CORE_UNTIL_LANDED void GameCtrl::OpenEntertainment() {}

// Values and effects.
CORE_UNTIL_LANDED const MoodAmounts& GameCtrl::MoodAmountsOfLife() const {
    // The caller gets a reference, so the object must outlive the call. A static local does: it is
    // built on the first call, and every later call returns the same one. It is const because all
    // lives share it.
    static const MoodAmounts kDefaults;
    return kDefaults;
}
CORE_UNTIL_LANDED void GameCtrl::BanquetReputationChanged() {}
CORE_UNTIL_LANDED void GameCtrl::DatingEmptyRollRateUpdate(float) {}
CORE_UNTIL_LANDED void GameCtrl::HighMoodPartnerCheck() {}
CORE_UNTIL_LANDED std::string GameCtrl::ChildName(family::ChildEntity&) const { return ""; }
CORE_UNTIL_LANDED bool GameCtrl::ChildIsMale(family::ChildEntity&) const { return false; }
// Zero agrees with the other answers about children here: no name, no evaluation. They should
// change together, or a caller that counts children would then ask for details that are still
// blank.
CORE_UNTIL_LANDED int GameCtrl::ChildCount() const { return 0; }
CORE_UNTIL_LANDED double GameCtrl::PartnerRollCount() const { return 0; }

// The end of a life.
CORE_UNTIL_LANDED void GameCtrl::ChildEvaluationTableInit() {}
CORE_UNTIL_LANDED std::string GameCtrl::SpouseLines() const { return ""; }
// Nullopt means there is no evaluation, which a caller can tell from an evaluation whose text
// happens to be empty.
CORE_UNTIL_LANDED std::optional<GameCtrl::ChildEvaluationText> GameCtrl::ChildEvaluation() const {
    return std::nullopt;
}

// The hero's spouses.
CORE_UNTIL_LANDED void Player::ClearFereLoveTime() {}

// The popups of the family that the chains open.
CORE_UNTIL_LANDED void GameHintCtrl::RefreshDatingItems() {}
// Like the other popups below that return bool, this opens nothing and answers false.
CORE_UNTIL_LANDED bool GameHintCtrl::OpenFirstSpouseChoice() { return false; }
CORE_UNTIL_LANDED bool GameHintCtrl::OpenBanquetAward(const std::string&) { return false; }
CORE_UNTIL_LANDED bool GameHintCtrl::OpenBanquetLevelUp(const std::string&) { return false; }
CORE_UNTIL_LANDED bool GameHintCtrl::OpenFere3007Choice() { return false; }
CORE_UNTIL_LANDED bool GameHintCtrl::OpenFereIncident() { return false; }
// The child arrives by mutable reference but is left untouched, so no job is set by this call.
CORE_UNTIL_LANDED bool GameHintCtrl::OpenChildJobQuestion(family::ChildEntity&) { return false; }
CORE_UNTIL_LANDED void GameHintCtrl::RemoveUnmarriedPregnant() {}
CORE_UNTIL_LANDED bool GameHintCtrl::OpenChildNaming(family::FerePersonBase&) { return false; }
CORE_UNTIL_LANDED bool GameHintCtrl::OpenFereEncounter(const HintEvent&) { return false; }
CORE_UNTIL_LANDED bool GameHintCtrl::OpenFereCombineTip(const HintEvent&) { return false; }
CORE_UNTIL_LANDED void GameHintCtrl::ShowDateRedPoint() {}
CORE_UNTIL_LANDED void GameHintCtrl::BanquetChainRanEmpty() {}
CORE_UNTIL_LANDED void GameHintCtrl::GetPregnentFere() {}
CORE_UNTIL_LANDED bool MainHintCtrl::OpenFereHint(const HintWithFereEvent&) { return false; }
CORE_UNTIL_LANDED bool MainHintCtrl::OpenFereSexChoice() { return false; }
// ArchiveCtrl::Init calls this once it has looked up its pages and before it sets up the market
// page, so a body here can count on the page lookup being done.
CORE_UNTIL_LANDED void MainCtrl::PartnerAlbumInit() {}

}  // namespace core
