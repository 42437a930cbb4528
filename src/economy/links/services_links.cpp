// Rewarded videos and the menu's archive and tab bars, as the economy calls them. Until they are in the
// game no video offer opens.
#include "core/game/game_ctrl.h"
#include "economy/links/links.h"
#include "foundation/tabs/tab_ctrl_normal.h"

namespace economy::links {

ECONOMY_UNTIL_LANDED void ShowRefreshShopOffer(GoodsShop&) {}
ECONOMY_UNTIL_LANDED void ShowPackRoomVideo() {}
ECONOMY_UNTIL_LANDED bool IndustryVideoHasUse() { return false; }
ECONOMY_UNTIL_LANDED void ShowIndustryVideoOffer() {}
ECONOMY_UNTIL_LANDED void ArchiveCloseMaskPoint() {}
void ShowCompanyTab() {
    if (auto* hub = core::GameCtrl::instance.get(); hub && hub->m_systemController)
        hub->m_systemController->ShowTargetTab(TabType_Normal::Company);
}

}  // namespace economy::links
