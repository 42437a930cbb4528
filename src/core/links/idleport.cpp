// What core calls of the idle port of the menu.
#include "core/links/links.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "foundation/save/player_prfs_tools.h"

namespace core {

namespace links {
void AddIdlePortMainParts(MainScene&) {}
}  // namespace links

void MainCtrl::HookInitRender() {}
void MainCtrl::HookInit() {}
void MainCtrl::OpenHook() {}
bool MainCtrl::HookTutorialDone() const { return PlayerPrfsTools::PlayData().tag_onHookGuid; }
bool MainCtrl::HookNeedsAttention() const { return false; }
bool MainHintCtrl::OpenHookPopup(const HintEvent&) { return false; }
void MainHintCtrl::SetHookOfflineTimes(double) {}

}  // namespace core
