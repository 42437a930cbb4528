// What core calls of the economy: the market, the warehouse, the industries, the houses and the bank.
// Until their controllers are in the scene a life has no goods, land, house or bank, and each of these
// finds nothing to do.
#include "core/game/common_skill.h"
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/links/links.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "engine/numbers.h"

namespace core {

namespace links {
void AddEconomyGameParts(GameScene&) {}
void AddEconomyMainParts(MainScene&) {}
void AddEconomyLoadSteps(FileCtrlSteps&) {}
}  // namespace links

// Begin-game steps.
void GameCtrl::GoodsBuyInit() {}
void GameCtrl::WarehouseViewEmpty() {}
void GameCtrl::IndustriesInit() {}
void GameCtrl::HousesInit() {}
void GameCtrl::MarketFirstRoll() {}
void GameCtrl::WarehouseViewUpdate() {}
void GameCtrl::BankInit() {}
void GameCtrl::WarehouseViewRebuild() {}

// Year-turn steps.
void GameCtrl::HouseSkillsYear() {}
void GameCtrl::MarketReroll() {}
void GameCtrl::IndustriesYear() {}
void GameCtrl::BankYear() {}
void GameCtrl::UpdateUI_AssetLv() {}

// Values and views.
bool GameCtrl::WarehousePanelOpen() const { return false; }
void GameCtrl::WarehouseCountUpdate() {}
void GameCtrl::GiveGoodsFree(int, int, bool) {}
std::string GameCtrl::GoodsName(int) const { return ""; }
double GameCtrl::HousesValue() const { return 0; }
double GameCtrl::BankBuildCost() const { return 0; }
std::string GameCtrl::CurrentHouseName() const { return ""; }

// The popups of the economy that the chains open.
bool GameHintCtrl::OpenBankHint(const HintEvent&) { return false; }
bool GameHintCtrl::OpenBankRiskQuestion() { return false; }
bool GameHintCtrl::OpenAssetLvHint(const HintEvent&) { return false; }
bool MainHintCtrl::OpenStore() { return false; }
void MainCtrl::StoreInit() {}

// The hero's warehouse and land.
void Player::BuyPackRoom(std::int64_t count, double perRoomPrice) {
    item_MaxCount += count;
    money -= static_cast<double>(count) * perRoomPrice;
}

void Player::BuyPackRoom(double count, double perRoomPrice) {
    item_MaxCount += engine::RoundToLong(count);
    money -= count * perRoomPrice;
}

void Player::UpdatePackTotalMoney(bool) {}
void Player::UpdateDuration() {}
void Player::CalGoodsChangeMood() {}
double Player::GetTotalIndustryMoney() { return totalIndustryMoney; }

}  // namespace core
