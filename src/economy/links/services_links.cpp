// Rewarded videos and the menu's archive and tab bars, as the economy calls them.
#include "core/game/game_ctrl.h"
#include "economy/links/links.h"
#include "foundation/tabs/tab_ctrl_normal.h"
#include "services/ads/ad_manager.h"
#include "services/offers/industry_ad_ask.h"
#include "services/offers/refresh_ad_ask.h"

namespace economy::links {

void ShowRefreshShopOffer(GoodsShop& shop) {
    if (auto* offer = services::GoodRefeshADAsk::instance.get()) offer->Init(shop);
}

void ShowPackRoomVideo() {
    if (auto* ads = services::ADManager::Get()) ads->ShowADOnGetPackRoom();
}

bool IndustryVideoHasUse() {
    const auto* offer = services::IndustryADAsk::instance.get();
    return offer && offer->IsShowAD();
}

void ShowIndustryVideoOffer() {
    if (auto* offer = services::IndustryADAsk::instance.get()) offer->Show();
}

void ArchiveCloseMaskPoint() {}
void ShowCompanyTab() {
    if (auto* hub = core::GameCtrl::instance.get(); hub && hub->m_systemController)
        hub->m_systemController->ShowTargetTab(TabType_Normal::Company);
}

}  // namespace economy::links
