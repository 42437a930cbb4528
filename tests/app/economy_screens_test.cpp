// The economy's screens in the window: a life's market and warehouse, the buy and sell panels, the
// industry board with its dialogs, the house and the bank, each opened by clicks with no QML warning
// and no name its view lacks; a picture of each is left under build/screens.
#include "core/game/game_ctrl.h"
#include "core/game/game_sys_btn_ctrl.h"
#include "core/game/life_tabs.h"
#include "core/hero/player.h"
#include "core/menu/main_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "economy/bank/bank_panels.h"
#include "economy/house/house_ctrl.h"
#include "economy/industry/industry_ctrl.h"
#include "economy/market/goods_buy.h"
#include "economy/market/goods_shop.h"
#include "economy/selling/goods_seal.h"
#include "economy/store/store_ctrl.h"
#include "economy/store/store_data.h"
#include "economy/warehouse/goods_pack.h"
#include "family/children/family_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "support/life_script.h"
#include "support/window_fixture.h"

namespace {

class EconomyScreensTest : public test::WindowTest {
protected:
    /// A player who has passed the start, named the hero and finished the tutorial, at the menu.
    void BootAtMenu() {
        BootWithHero("沈守拙", false);
        ASSERT_TRUE(test::WaitForMenu(*driver)) << test::ShownModals();
    }

    core::GameCtrl& Hub() { return *core::GameCtrl::instance.get(); }
    core::NormalLifeTabs& Normal() { return static_cast<core::NormalLifeTabs&>(*Hub().m_SysBtnCtrl->tabs_01); }
    core::BusinessLifeTabs& Business() { return static_cast<core::BusinessLifeTabs&>(*Hub().m_SysBtnCtrl->tabs_02); }
    void Click(engine::Node& node) { ASSERT_TRUE(driver->Tap(node)) << node.Path(); }
    /// Closes the popups of the life's message chain, as a player reads them; one that asks for a choice
    /// first (the first spouse of a life) gets its first option.
    void Settle() {
        for (int guard = 0; guard < 50; ++guard) {
            engine::Node* closer = FindCloser(*runtime->Scenes().Current());
            if (!closer) return;
            Click(*closer);
            driver->Wait(0.3);
        }
    }
    engine::Node* FindCloser(engine::Node& node) {
        if (!node.IsShown()) return nullptr;
        if (node.IsModal())
            for (const char* name : {"btnClose", "btnCloseIntrduce", "btnOk", "btnHide", "btn1"})
                if (engine::Node* button = node.Find(name); button && runtime->CanTap(*button)) return button;
        for (engine::Node* child : node.Children())
            if (engine::Node* found = FindCloser(*child)) return found;
        return nullptr;
    }
    void Shot(const std::string& name) { TakePicture("economy_" + name); }
};

TEST_F(EconomyScreensTest, EveryScreenOpensCleanly) {
    ASSERT_NO_FATAL_FAILURE(BootAtMenu());
    Click(core::MainCtrl::instance->btnStart);
    ASSERT_TRUE(WaitFor([] { return core::GameCtrl::instance && core::Global::Instance().isGameStart; }));
    ASSERT_TRUE(WaitFor([this] { return runtime->CanTap(Hub().btnCloseIntrduce); }));
    Settle();
    Shot("market");

    // Buy in two clicks, sell in two.
    auto* row = Hub().goodsShop->GetMShopItems().front();
    Click(row->btn);
    Shot("buy");
    Click(Hub().goodsBuy->buy_Btn);
    ASSERT_FALSE(Hub().goodsPack->packItem_list.empty());
    Click(Hub().goodsPack->packItem_list.front()->btn);
    Shot("sell");
    Click(Hub().goodsSeal->close_Btn);
    Click(Hub().goodsPack->btnBuyPackRoom);
    Shot("room");
    Click(Hub().goodsPack->m_BuyPackRoom.close_Btn);

    // The industry board, through its tab.
    auto& hero = core::Player::Instance();
    hero.money = 5e9;
    hero.SetReputationToTarget(1200);
    Click(Normal().tabCompany);
    auto& board = *Hub().industryCtrl;
    ASSERT_TRUE(board.IsShown());
    Shot("industries");
    Click(board.tf_Content[0].btnChoose);
    Click(board.m_Choose_ctrl.m_Choose_ItemDic.at("tx_industry_name_1002")->choose_Btn);
    Shot("chooser");
    Click(board.m_Choose_ctrl.btnBuild);
    Click(board.curLand()->unlock_btn);
    Shot("buy_land");
    Click(board.m_BuyLand_ctrl.btnBuy);
    Click(board.tf_Content[0].up_Obj);
    Shot("upgrade");
    Click(board.m_Industry_UpLevel.btnClose);
    board.tf_Content[0].GetData()->cur_Incom = -3000;
    Click(board.tf_Content[0].btnSup);
    Shot("subsidy");
    Click(board.m_Industry_Sup.btnClose);
    Click(board.tf_Content[0].btnDetail);
    Shot("detail");
    Click(board.industryDetail.btnSeal);
    Shot("downgrade");
    Click(board.m_Industry_DownLevel.btnClose);
    Click(board.industryDetail.btnClose);

    // The house, through the family tab and the family panel's house tab.
    Click(Normal().tabFere);
    Click(Hub().familyCtrl->tabHouse);
    auto& houses = *Hub().houseCtrl;
    ASSERT_TRUE(houses.IsShown());
    Shot("house");
    Click(houses.btnUpgrade);
    Shot("house_upgrades");
    Click(houses.houseUpdate.tfContent[0].btnUpgrade);
    Shot("house_buy_ask");
    Click(houses.houseUpdate.ask.btnBuy);
    Settle();  // what the new house brings: a partner met there, a message
    Click(houses.btnSeal);
    Shot("house_sell");
    Click(houses.houseSeal.btnClose);

    // The bank, on the business bar.
    Hub().ChangeSysBtnState();
    driver->Settle();
    Click(Business().tabBank);
    auto& bank = *Hub().bankCtrl;
    ASSERT_TRUE(bank.IsShown());
    Shot("bank");
    Click(bank.bankArea_Main.btnBuild);
    Shot("bank_found");
    Click(bank.bankBuildMainBank.btnOk);
    Shot("bank_founded");
    Click(bank.bankArea_Main.listArea[0]->btn);
    Shot("bank_branch");
    Click(bank.bankAreaDetail.btnBuild);
    Click(bank.bankArea_Main.btnDetail);
    Shot("bank_head");
    Click(bank.bankAreaDetail_Main.btnClose);

    // A storm whose loss the hero can cover asks what to do.
    bank.bankArea_Main.finalEearning = -2e8;
    bank.bankRiskAsk->Init();
    Shot("bank_storm");
    Click(bank.bankRiskAsk->btnYes);
}

TEST_F(EconomyScreensTest, TheStoreOpensFromItsMenuDoorAndSellsTalentPoints) {
    ASSERT_NO_FATAL_FAILURE(BootAtMenu());
    engine::Node* door = runtime->Scenes().Current()->Find("btnStore");
    ASSERT_NE(door, nullptr);
    Click(*door);
    auto& store = *core::MainCtrl::instance->storeCtrl;
    ASSERT_TRUE(store.IsShown());
    Shot("store");

    auto& save = PlayerPrfsTools::PlayData();
    ASSERT_GT(store.storeTalent.tfContent.Size(), 0u);
    auto& offer = store.storeTalent.tfContent[0];
    save.diamond = offer.data.cost;
    const double points = save.talentPoint;
    Click(offer);
    Shot("store_exchange");
    Click(store.storeTalent.storeExchangeTalent.btnExchange);
    EXPECT_EQ(save.diamond, 0);
    EXPECT_GT(save.talentPoint, points);
    Click(store.btnClose);
    EXPECT_FALSE(store.IsShown());
}

}  // namespace
