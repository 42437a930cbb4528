// What core calls of the platform services: rewarded videos, the channel configuration, sharing, naming
// and the start scene of the compliance layer. Until they are in, no video is ever ready.
#include "core/boot.h"
#include "core/game/game_ctrl.h"
#include "core/links/links.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/retire/before_game_over.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/sound/sound_type.h"

namespace core {

namespace links {
CORE_UNTIL_LANDED void AddServicesGameParts(GameScene&) {}
CORE_UNTIL_LANDED void AddServicesMainParts(MainScene&) {}
CORE_UNTIL_LANDED void AddServicesLoadSteps(FileCtrlSteps&) {}
}  // namespace links

CORE_UNTIL_LANDED std::string FirstSceneName() { return kMainScene; }

CORE_UNTIL_LANDED void GameCtrl::ShareInit() {}
CORE_UNTIL_LANDED void GameCtrl::HideIndustryVideoButton() {}
CORE_UNTIL_LANDED void GameCtrl::ResetVideoOffersForTheYear() {}
CORE_UNTIL_LANDED void GameCtrl::ShareEndScreen() {}
CORE_UNTIL_LANDED bool GameHintCtrl::CashGiftOfferAppears() { return false; }
CORE_UNTIL_LANDED bool GameHintCtrl::OpenMoodVideoResult(const HintEvent&) { return false; }

// No video is ready: the offer says so and shows again.
CORE_UNTIL_LANDED void GameCtrl::ShowRetireVideo(BeforeGameOver& offer) {
    if (hintCtrl) {
        hintCtrl->ShowOtherInformEventHint(Util::ToLanguageText("tx_code_hasntCinemaTip"), SoundType::PopTab, true,
                                           HintType_GameOther::Common);
        hintCtrl->ShowHintText();
    }
    offer.Show();
}
CORE_UNTIL_LANDED void GameCtrl::ShowAvoidVideo() {}
CORE_UNTIL_LANDED void GameCtrl::ShowDoubleTalentVideo() {}

CORE_UNTIL_LANDED void MainCtrl::NameListsInit() {}
CORE_UNTIL_LANDED void MainCtrl::DiamondVideoWidgetsUpdate() {}
CORE_UNTIL_LANDED void MainCtrl::OpenNamingPanel() {}
CORE_UNTIL_LANDED void MainCtrl::OpenRenamePanel() {}
CORE_UNTIL_LANDED void MainCtrl::RequestVersion() {}

}  // namespace core
