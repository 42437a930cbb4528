// What the economy calls of the rewarded videos: the market's and the warehouse's video offers and the
// industry board's doubling.
#include "economy/links/links.h"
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

}  // namespace economy::links
