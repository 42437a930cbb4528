// Rewarded videos and the menu's archive and the life's bars, as the economy calls them. Until they are in the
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
void ShowNormalSysBar() {
    auto* hub = core::GameCtrl::instance.get();
    if (!hub) return;
    // Switching from the business state flips the bars back to the normal one, whichever was up.
    hub->sysBtnState = core::SysBtnState::BBCGame;
    hub->ChangeSysBtnState();
}

TabCtrl_Normal* NormalSysTabs() {
    auto* hub = core::GameCtrl::instance.get();
    return hub ? hub->m_systemController : nullptr;
}

}  // namespace economy::links
