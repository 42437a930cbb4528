// The family's calls into the economy. Until the economy's controllers are in the life they answer as a
// life without houses, industries, warehouse or bank would.
#include <algorithm>
#include <limits>

#include "core/game/common_skill.h"
#include "core/hero/player.h"
#include "family/life.h"
#include "family/links/links.h"

namespace family::links {

int CurrentHouseId() { return 0; }
int CurrentHouseLevel() { return 0; }
int FereLimit() { return life::Hero().adjFereLimit; }
int ChildLimit() { return life::Hero().adjChildLimit; }
int IndustryLevel(int /*industryId*/) { return 0; }
int LandCount() { return 0; }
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
