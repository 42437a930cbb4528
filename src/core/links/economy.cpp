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
CORE_UNTIL_LANDED void AddEconomyGameParts(GameScene&) {}
CORE_UNTIL_LANDED void AddEconomyMainParts(MainScene&) {}
CORE_UNTIL_LANDED void AddEconomyLoadSteps(FileCtrlSteps&) {}
}  // namespace links

// Begin-game steps.
CORE_UNTIL_LANDED void GameCtrl::GoodsBuyInit() {}
CORE_UNTIL_LANDED void GameCtrl::WarehouseViewEmpty() {}
CORE_UNTIL_LANDED void GameCtrl::IndustriesInit() {}
CORE_UNTIL_LANDED void GameCtrl::HousesInit() {}
CORE_UNTIL_LANDED void GameCtrl::MarketFirstRoll() {}
CORE_UNTIL_LANDED void GameCtrl::WarehouseViewUpdate() {}
CORE_UNTIL_LANDED void GameCtrl::BankInit() {}
CORE_UNTIL_LANDED void GameCtrl::WarehouseViewRebuild() {}

// Year-turn steps.
CORE_UNTIL_LANDED void GameCtrl::HouseSkillsYear() {}
CORE_UNTIL_LANDED void GameCtrl::MarketReroll() {}
CORE_UNTIL_LANDED void GameCtrl::IndustriesYear() {}
CORE_UNTIL_LANDED void GameCtrl::BankYear() {}
CORE_UNTIL_LANDED void GameCtrl::UpdateUI_AssetLv() {}

// Values and views.
CORE_UNTIL_LANDED bool GameCtrl::WarehousePanelOpen() const { return false; }
CORE_UNTIL_LANDED void GameCtrl::WarehouseCountUpdate() {}
CORE_UNTIL_LANDED void GameCtrl::GiveGoodsFree(int, int, bool) {}
CORE_UNTIL_LANDED std::string GameCtrl::GoodsName(int) const { return ""; }
CORE_UNTIL_LANDED double GameCtrl::HousesValue() const { return 0; }
CORE_UNTIL_LANDED double GameCtrl::BankBuildCost() const { return 0; }
CORE_UNTIL_LANDED std::string GameCtrl::CurrentHouseName() const { return ""; }

// The popups of the economy that the chains open.
CORE_UNTIL_LANDED bool GameHintCtrl::OpenBankHint(const HintEvent&) { return false; }
CORE_UNTIL_LANDED bool GameHintCtrl::OpenBankRiskQuestion() { return false; }
CORE_UNTIL_LANDED bool GameHintCtrl::OpenAssetLvHint(const HintEvent&) { return false; }
CORE_UNTIL_LANDED bool MainHintCtrl::OpenStore() { return false; }
CORE_UNTIL_LANDED void MainCtrl::StoreInit() {}

// The hero's warehouse and land.
CORE_UNTIL_LANDED void Player::BuyPackRoom(std::int64_t count, double perRoomPrice) {
    item_MaxCount += count;
    money -= static_cast<double>(count) * perRoomPrice;
}

CORE_UNTIL_LANDED void Player::BuyPackRoom(double count, double perRoomPrice) {
    item_MaxCount += engine::RoundToLong(count);
    money -= count * perRoomPrice;
}

CORE_UNTIL_LANDED void Player::UpdatePackTotalMoney(bool) {}
CORE_UNTIL_LANDED void Player::UpdateDuration() {}
CORE_UNTIL_LANDED void Player::CalGoodsChangeMood() {}
CORE_UNTIL_LANDED double Player::GetTotalIndustryMoney() { return totalIndustryMoney; }

}  // namespace core
