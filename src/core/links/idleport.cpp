// What core calls of the idle port of the menu.
#include "core/links/links.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "foundation/save/player_prfs_tools.h"

namespace core {

namespace links {
CORE_UNTIL_LANDED void AddIdlePortMainParts(MainScene&) {}
}  // namespace links

CORE_UNTIL_LANDED void MainCtrl::HookInitRender() {}
CORE_UNTIL_LANDED void MainCtrl::HookInit() {}
CORE_UNTIL_LANDED void MainCtrl::OpenHook() {}
// Unlike its neighbours this reads the save, so a player whose flag is already set is still
// reported as having done the tutorial.
CORE_UNTIL_LANDED bool MainCtrl::HookTutorialDone() const { return PlayerPrfsTools::PlayData().tag_onHookGuid; }
// False whatever the save holds, so the idle port never asks for attention in the menu.
CORE_UNTIL_LANDED bool MainCtrl::HookNeedsAttention() const { return false; }
CORE_UNTIL_LANDED bool MainHintCtrl::OpenHookPopup(const HintEvent&) { return false; }
CORE_UNTIL_LANDED void MainHintCtrl::SetHookOfflineTimes(double) {}

}  // namespace core
