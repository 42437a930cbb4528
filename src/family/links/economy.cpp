// The family's calls into the economy: the house and the industries read from the life's controllers;
// the rest still answer as a life without a warehouse view or bank would.
#include <algorithm>
#include <limits>

#include "core/game/common_skill.h"
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "economy/house/house_ctrl.h"
#include "economy/house/house_data.h"
#include "economy/industry/industry_ctrl.h"
#include "family/life.h"
#include "family/links/links.h"

namespace family::links {

namespace {

const economy::HouseData* CurrentHouse() {
    auto* hub = core::GameCtrl::instance.get();
    return hub && hub->houseCtrl ? hub->houseCtrl->curHouse : nullptr;
}

economy::IndustryCtrl* Industries() {
    auto* hub = core::GameCtrl::instance.get();
    return hub ? hub->industryCtrl : nullptr;
}

}  // namespace

int CurrentHouseId() {
    const auto* house = CurrentHouse();
    return house ? house->ID : 0;
}
int CurrentHouseLevel() {
    const auto* house = CurrentHouse();
    return house ? house->level : 0;
}
// The house's own room with the heirlooms' bonus on top, as the house panel shows it.
int FereLimit() {
    const auto* house = CurrentHouse();
    return (house ? house->fereLimit : 0) + life::Hero().adjFereLimit;
}
int ChildLimit() {
    const auto* house = CurrentHouse();
    return (house ? house->childLimit : 0) + life::Hero().adjChildLimit;
}
int IndustryLevel(int industryId) {
    auto* industries = Industries();
    return industries ? industries->GetIndustryLevel(industryId) : 0;
}
int LandCount() {
    const auto* industries = Industries();
    return industries ? industries->GetLandCount() : 0;
}
void UpdateLandUI() {}
void UpdateWarehouseView() {}
void UpdatePackCount() {}

void AddShopItem(int goodsId, std::int64_t count, bool ifShowHint) {
    const auto clamped = static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
    core::CommonSkill::Instance().AddShopItem(goodsId, clamped, ifShowHint);
}

void AddRoom(std::int64_t count, double price) {
    const auto clamped = static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
    core::CommonSkill::Instance().AddRoom(clamped, price);
}

std::vector<IndustrySlot> IndustrySlots() { return {}; }
void UpgradeIndustry(const void* /*slot*/) {}
void SellIndustry(const void* /*slot*/) {}
std::string IndustryPropertyWord(const void* /*slot*/) { return {}; }
void SetIndustryManager(const void* /*slot*/, ChildEntity* /*child*/) {}

int BankState() { return 0; }
std::string BankNameKey() { return "tx_ui_bankTitle"; }
engine::Ref<ChildEntity> BankManager() { return {}; }
void SetBankManager(ChildEntity* /*child*/) {}
void BankRecordFormerRiskRate() {}
void BankUpdateUI() {}
std::vector<std::string> WaitingBranchNames() { return {}; }
void BuildWaitingBranch(std::size_t /*index*/) {}

void SellAllLotsAtCost(const BanquetData& /*banquet*/) {}

}  // namespace family::links
