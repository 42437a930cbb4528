// Where the economy meets the hubs: its controllers in the two scenes, its steps of the table loader, and
// the hub members through which the life and the menu call it.
#include "core/game/game_ctrl.h"
#include "core/hero/mood_amounts.h"
#include "core/hero/player.h"
#include "core/links/links.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/scenes/game_scene.h"
#include "core/scenes/main_scene.h"
#include "economy/archive/archive_market.h"
#include "economy/asset/asset_level.h"
#include "economy/bank/bank_panels.h"
#include "economy/common/economy_context.h"
#include "economy/house/house_ctrl.h"
#include "economy/industry/industry_ctrl.h"
#include "economy/market/goods_buy.h"
#include "economy/market/goods_data.h"
#include "economy/market/goods_shop.h"
#include "economy/selling/goods_seal.h"
#include "economy/store/store_ctrl.h"
#include "economy/store/store_data.h"
#include "economy/warehouse/goods_pack.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/loading/file_ctrl.h"
#include "foundation/save/player_prfs_tools.h"

namespace core {

namespace links {

void AddEconomyGameParts(GameScene& scene) {
    GameCtrl& hub = scene.hub;
    // One panel serves under two hub members, so both names must keep pointing at the same object;
    // the warehouse below is shared in the same way.
    hub.goodsShop = hub.m_shop = &scene.Add<economy::GoodsShop>(&scene);
    hub.goodsPack = hub.m_PackController = &scene.Add<economy::GoodsPack>(&scene);
    hub.industryCtrl = &scene.Add<economy::IndustryCtrl>(&scene);
    hub.houseCtrl = &scene.Add<economy::HouseCtrl>(&scene);
    hub.bankCtrl = &scene.Add<economy::BankCtrl>(&scene);
    hub.goodsBuy = &scene.Add<economy::GoodsBuy>(&scene);
    hub.goodsSeal = &scene.Add<economy::GoodsSeal>(&scene);
    // The two bank popups hang on the bank controller, so it has to be added before them.
    hub.bankCtrl->bankHint = &scene.Add<economy::BankHint>(&scene);
    hub.bankCtrl->bankRiskAsk = &scene.Add<economy::BankRiskAsk>(&scene);
    // The hint chain opens these popups through pointers of its own; OpenBankHint and
    // OpenAssetLvHint report failure while they are null.
    scene.hints.bankHint = hub.bankCtrl->bankHint;
    scene.hints.assetLvHint = &scene.Add<economy::AssetLvHint>(&scene);
    // The industries, houses and bank are pages of the life screen's tab bars, which show them.
    hub.industryCtrl->SetActive(false);
    hub.houseCtrl->SetActive(false);
    hub.bankCtrl->SetActive(false);
}

void AddEconomyMainParts(MainScene& scene) {
    // The new panel's address goes into the hub first and is then dereferenced, so `store` and
    // hub.storeCtrl are the same object.
    economy::StoreCtrl& store = *(scene.hub.storeCtrl = &scene.Add<economy::StoreCtrl>(&scene));
    // The menu's door to the store.
    auto& door = scene.Add<engine::Button>(&scene, "btnStore");
    economy::Caption(door, "tx_ui_store");
    // The capture refers to the panel itself and not to the local name, so it stays valid after
    // this function returns, for as long as the panel exists.
    door.onClick.Add([&store] { store.ShowStore(); }, &door);
    scene.hints.archive_Market_Hint = &scene.Add<economy::Archive_Market_Hint>(&scene);
}

// Nothing is loaded here: each step is stored and does its work when the table loader calls it.
void AddEconomyLoadSteps(FileCtrlSteps& steps) {
    steps.GoodsData = [] {
        // The play data is fetched inside the step, so the goods table gets the state list as it
        // is at loading and not at registration. The second argument lets the table have the save
        // written without knowing the save tools.
        economy::GoodsDataDBModel::Instance().Init(PlayerPrfsTools::PlayData().goodsStateList,
                                                   [] { PlayerPrfsTools::SaveUserData(PlayerPrfsTools::PlayData()); });
    };
    steps.IndustryData = [] { economy::IndustryDataDBModel::Instance().Init(); };
    steps.HouseData = [] { economy::HouseDataDBModel::Instance().Init(); };
    steps.StoreData = [] { economy::StoreDataDBModel::Instance().Init(); };
}

}  // namespace links

// --- Begin-game steps ----------------------------------------------------------------------------------------

void GameCtrl::GoodsBuyInit() {
    // The hub's economy pointers are filled by AddEconomyGameParts. Where one is null the step
    // does nothing, and the steps below keep the same guard.
    if (goodsBuy) goodsBuy->Init();
}
void GameCtrl::WarehouseViewEmpty() {
    if (goodsPack) goodsPack->DestroyItems();
}
void GameCtrl::IndustriesInit() {
    if (industryCtrl) industryCtrl->Init();
}
void GameCtrl::HousesInit() {
    if (houseCtrl) houseCtrl->Init();
}
void GameCtrl::MarketFirstRoll() {
    // True marks the first roll of a life; the yearly reroll goes through the same method with
    // false.
    if (goodsShop) goodsShop->UpdateShop(true);
}
void GameCtrl::WarehouseViewUpdate() {
    if (goodsPack) goodsPack->UpdatePackUI();
}
void GameCtrl::BankInit() {
    if (bankCtrl) bankCtrl->Init();
}
void GameCtrl::WarehouseViewRebuild() {
    // The view is rebuilt from the hero's own stacks, so this step needs a hero as well as the
    // panel.
    if (goodsPack && m_Player) goodsPack->UpdatePack(m_Player->m_Items, true);
}

// --- Year-turn steps -------------------------------------------------------------------------------------------

void GameCtrl::HouseSkillsYear() {
    if (houseCtrl) houseCtrl->houseSkill.ActEachYearSkill();
}
void GameCtrl::MarketReroll() {
    if (goodsShop) goodsShop->UpdateShop(false);
}
void GameCtrl::IndustriesYear() {
    if (industryCtrl) industryCtrl->NextYear();
}
void GameCtrl::BankYear() {
    if (bankCtrl) bankCtrl->bankArea_Main.NextYear();
}

// --- Values and views ------------------------------------------------------------------------------------------

bool GameCtrl::WarehousePanelOpen() const { return goodsPack && goodsPack->IsShown(); }
void GameCtrl::WarehouseCountUpdate() {
    if (goodsPack) goodsPack->UpdatePackCount();
}
void GameCtrl::GiveGoodsFree(int goodID, int count, bool ifShowHint) {
    auto& life = GameDataController::Instance().itemMidDatas;
    // A lookup with find leaves the life's table unchanged when the id is unknown. In that case,
    // or without the buying panel, nothing is given and no hint appears.
    const auto found = life.find(goodID);
    if (found == life.end() || !goodsBuy) return;
    goodsBuy->BuyItemForAppointment(found->second, count, ifShowHint);
}
std::string GameCtrl::GoodsName(int goodID) const {
    // The name comes from the loaded table and not from the life's goods, so it does not depend on
    // what this life holds. An unknown id gives an empty text.
    const auto* goods = economy::GoodsDataDBModel::Instance().Get(goodID);
    return goods ? goods->GetName() : std::string();
}
// Houses count at the money spent on them: two bought for 40,000 and 60,000 are worth 100,000
// here, whatever their list prices.
double GameCtrl::HousesValue() const { return houseCtrl ? houseCtrl->GetTotalMoney() : 0; }
double GameCtrl::BankBuildCost() const { return bankCtrl ? bankCtrl->bankArea_Main.allBuildCost : 0; }
std::string GameCtrl::CurrentHouseName() const {
    // The controller exists before its Init picks a house, so both pointers are tested.
    return houseCtrl && houseCtrl->curHouse ? Util::ToLanguageText(houseCtrl->curHouse->name) : std::string();
}

// --- The economy's popups on the chains ------------------------------------------------------------------------------

bool GameHintCtrl::OpenBankHint(const HintEvent& event) {
    // False tells the caller that no popup was opened.
    if (!bankHint) return false;
    bankHint->ShowMsg(event);
    return true;
}

bool GameHintCtrl::OpenBankRiskQuestion() {
    auto game = GameCtrl::instance;
    // These tests come before the warning is touched, so a warning that cannot be shown yet stays
    // raised.
    if (!game || !game->bankCtrl || !game->bankCtrl->bankRiskAsk) return false;
    auto& bank = game->bankCtrl->bankArea_Main;
    if (!bank.tag_breakUpWarning) return false;
    // The warning is used up before the question opens, so one warning leads to one question; a
    // second call returns false until the bank raises it again.
    bank.tag_breakUpWarning = false;
    game->bankCtrl->bankRiskAsk->Init();
    return true;
}

bool GameHintCtrl::OpenAssetLvHint(const HintEvent& event) {
    if (!assetLvHint) return false;
    assetLvHint->Init(event);
    return true;
}

bool MainHintCtrl::OpenStore() {
    auto menu = MainCtrl::instance;
    if (!menu || !menu->storeCtrl) return false;
    menu->storeCtrl->ShowStore();
    return true;
}

void MainHintCtrl::ShowArchive_Market_Hint(economy::Archive_MarketCtrl& panel) {
    // Unlike the openers above, this one returns nothing, so a caller cannot tell whether the
    // popup appeared.
    if (archive_Market_Hint) archive_Market_Hint->ShowMag(panel);
}

void MainCtrl::StoreInit() {
    if (storeCtrl) storeCtrl->Init();
}

// --- The hero's mood from goods --------------------------------------------------------------------------------------

void Player::CalGoodsChangeMood() {
    const auto game = GameCtrl::instance;
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function. Without a hub the default amounts apply.
    const MoodAmounts& amounts = game ? game->MoodAmountsOfLife() : MoodAmounts{};
    auto& run = GameDataController::Instance();
    for (const auto& stack : m_Items) {
        // The amount counts once per stack, whatever the number of units in it: two stacks at a
        // high price and one at a low price add goodsAdd twice and goodsSub once. Other price
        // states change nothing.
        if (stack->data->goodsPriceState == economy::GoodsPriceState::High) run.nextYearMoodSum += amounts.goodsAdd;
        // goodsSub is added too, so an amount that lowers the mood has to be stored as a negative
        // number.
        if (stack->data->goodsPriceState == economy::GoodsPriceState::Low) run.nextYearMoodSum += amounts.goodsSub;
    }
}

}  // namespace core
