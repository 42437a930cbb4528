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
void AddServicesGameParts(GameScene&) {}
void AddServicesMainParts(MainScene&) {}
void AddServicesLoadSteps(FileCtrlSteps&) {}
}  // namespace links

std::string FirstSceneName() { return kMainScene; }

void GameCtrl::ShareInit() {}
void GameCtrl::HideIndustryVideoButton() {}
void GameCtrl::ShareEndScreen() {}
bool GameHintCtrl::CashGiftOfferAppears() { return false; }
bool GameHintCtrl::OpenMoodVideoResult(const HintEvent&) { return false; }

// No video is ready: the offer says so and shows again.
void GameCtrl::ShowRetireVideo(BeforeGameOver& offer) {
    if (hintCtrl) {
        hintCtrl->ShowOtherInformEventHint(Util::ToLanguageText("tx_code_hasntCinemaTip"), SoundType::PopTab, true,
                                           HintType_GameOther::Common);
        hintCtrl->ShowHintText();
    }
    offer.Show();
}
void GameCtrl::ShowAvoidVideo() {}
void GameCtrl::ShowDoubleTalentVideo() {}

void MainCtrl::NameListsInit() {}
void MainCtrl::DiamondVideoWidgetsUpdate() {}
void MainCtrl::OpenNamingPanel() {}
void MainCtrl::OpenRenamePanel() {}
void MainCtrl::RequestVersion() {}

}  // namespace core
