// The economy as the life events see them: houses, goods and the warehouse, the bank.
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "economy/bank/bank_panels.h"
#include "economy/house/house_ctrl.h"
#include "economy/market/goods_data.h"
#include "economy/warehouse/goods_item_pack.h"
#include "economy/warehouse/goods_pack.h"
#include "events/common/events_context.h"
#include "events/common/neighbours.h"

namespace events::neighbours {

void BuyHouse(int houseID) {
    core::GameCtrl* hub = Hub();
    if (!hub || !hub->houseCtrl) return;
    auto& houses = *hub->houseCtrl;
    const auto found = houses.dicHouse.find(houseID);
    // An unknown id, or an entry that holds null, ends here and buys nothing.
    if (found == houses.dicHouse.end() || !found->second) return;
    // Upgrade works on a list entry, so one is added and initialised from the house data before
    // the purchase.
    economy::HouseUpGradeItem& item = houses.houseUpdate.AddItem(*found->second, 0);
    item.Init(*found->second, 0);
    houses.houseUpdate.Upgrade(item, false);
}

void WarehouseCountUpdate() {
    if (core::GameCtrl* hub = Hub(); hub && hub->goodsPack) hub->goodsPack->UpdatePackCount();
}

void AddBankRisk(double points) {
    if (core::GameCtrl* hub = Hub(); hub && hub->bankCtrl)
        hub->bankCtrl->bankArea_Main.AddRiskRate(static_cast<float>(points));
}

std::shared_ptr<economy::GoodsData> LifeGood(int goodID) {
    auto& life = Run().itemMidDatas;
    const auto found = life.find(goodID);
    // The result shares the good with the life's table, so a change made through it changes this
    // life's good.
    return found == life.end() ? nullptr : found->second;
}

double* GoodPriceFactor(int goodID) {
    auto good = LifeGood(goodID);
    // The address points inside the good, and the local shared pointer ends with this call. Use
    // the result only while the life's table still holds the good, and do not store it.
    return good ? &good->mul_dramaGoodData_s4 : nullptr;
}

std::string GoodName(int goodID) {
    // The life's own copy comes first; the table row answers for goods this life lacks, and an id
    // unknown to both gives an empty name.
    if (auto good = LifeGood(goodID)) return good->GetName();
    const auto* row = economy::GoodsDataDBModel::Instance().Get(goodID);
    return row ? row->GetName() : std::string();
}

std::string GoodIcon(int goodID) {
    if (auto good = LifeGood(goodID)) return Img(good->iconDefaultName);
    const auto* row = economy::GoodsDataDBModel::Instance().Get(goodID);
    return row ? Img(row->iconDefaultName) : std::string();
}

void GiveGoodsFree(int goodID, long long count) {
    // The count is narrowed to int here, so callers must keep it within int range.
    if (core::GameCtrl* hub = Hub()) hub->GiveGoodsFree(goodID, static_cast<int>(count), false);
}

std::vector<WarehouseLot> WarehouseLots() {
    std::vector<WarehouseLot> lots;
    // Empty lots are skipped, so positions can shift: a lot, a null and another lot give two
    // results, the second at index 1.
    for (const auto& lot : Hero().m_Items)
        if (lot && lot->data) lots.push_back({lot->data->ID, lot->count});
    return lots;
}

}  // namespace events::neighbours
