// The economy, as the platform services call it.
#include "core/game/game_ctrl.h"
#include "economy/industry/industry_ctrl.h"
#include "economy/market/goods_shop.h"
#include "economy/warehouse/goods_pack.h"
#include "services/links/links.h"

namespace services::links {

namespace {

// Looked up anew on each call, since the life may not exist. Null without a life or without its
// warehouse, and the callers then do nothing.
economy::GoodsPack* Warehouse() {
    auto* life = core::GameCtrl::instance.get();
    return life ? life->goodsPack : nullptr;
}

}  // namespace

void WarehouseCountUpdate() {
    if (auto* warehouse = Warehouse()) warehouse->UpdatePackCount();
}

void PackRoomVideoStateUpdate() {
    if (auto* warehouse = Warehouse()) warehouse->m_BuyPackRoom.UpdateADState();
}

void MarketRefresh(economy::GoodsShop& shop) { shop.DoRefeshShop(); }

// Points at a member of the industry control, so it must not be used after that control is gone.
engine::Node* IndustryBoardVideoButton(core::GameCtrl& life) {
    return life.industryCtrl ? &life.industryCtrl->m_ADIndustry : nullptr;
}

}  // namespace services::links
