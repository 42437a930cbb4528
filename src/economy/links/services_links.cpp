// Rewarded videos and the menu's archive and tab bars, as the economy calls them. Until they are in the
// game no video offer opens.
#include "core/game/game_ctrl.h"
#include "economy/links/links.h"
#include "foundation/tabs/tab_ctrl_normal.h"

namespace economy::links {

void ShowRefreshShopOffer(GoodsShop&) {}
void ShowPackRoomVideo() {}
bool IndustryVideoHasUse() { return false; }
void ShowIndustryVideoOffer() {}
void ArchiveCloseMaskPoint() {}
void ShowCompanyTab() {
    if (auto* hub = core::GameCtrl::instance.get(); hub && hub->m_systemController)
        hub->m_systemController->ShowTargetTab(TabType_Normal::Company);
}

}  // namespace economy::links
