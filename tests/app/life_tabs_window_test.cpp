// The life screen's tab bars in the window: a player taps from the market to the industries, the
// family and the pastimes and back, and the business bar's gates refuse with their tips until the
// fortune is there.
#include "core/game/game_ctrl.h"
#include "core/game/life_tabs.h"
#include "core/hero/player.h"
#include "core/scenes/game_scene.h"
#include "economy/bank/bank_panels.h"
#include "economy/house/house_ctrl.h"
#include "economy/industry/industry_ctrl.h"
#include "economy/market/goods_shop.h"
#include "economy/warehouse/goods_pack.h"
#include "events/salt_mines/bbc_controller.h"
#include "family/children/family_ctrl.h"
#include "family/dating/fere_ctrl.h"
#include "family/mood/entertain_ctrl.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "support/life_script.h"
#include "support/window_fixture.h"

namespace {

/// The message boxes write their commas half-width.
std::string HalfWidth(std::string text) {
    for (std::size_t at; (at = text.find("，")) != std::string::npos;) text.replace(at, 3, ",");
    return text;
}

class LifeTabsWindowTest : public test::WindowTest {
protected:
    void StartNamedLife() {
        BootWithHero("沈守拙", false);
        ASSERT_FALSE(HasFatalFailure());
        test::StartLife(*driver);
    }
    core::GameCtrl& Hub() { return *core::GameCtrl::instance.get(); }
    core::NormalLifeTabs& Normal() { return static_cast<core::NormalLifeTabs&>(*Hub().m_SysBtnCtrl->tabs_01); }
    core::BusinessLifeTabs& Business() { return static_cast<core::BusinessLifeTabs&>(*Hub().m_SysBtnCtrl->tabs_02); }
    void Tap(engine::Node& node) { ASSERT_TRUE(driver->Tap(node)) << node.Path() << " under " << test::ShownModals(); }
    void Shot(const std::string& name) { TakePicture("tabs_" + name); }
    /// Whether the life's message box is open with the text of that key (the box writes its commas
    /// half-width).
    bool Tells(const char* key) {
        auto& box = test::LifeScene().hints.hint_UI;
        if (!box.IsOpen()) return false;
        return HalfWidth(box.txText.GetText()) == HalfWidth(Util::ToLanguageText(key));
    }
    /// Whether the business panel's own tip is up with the text of that key.
    bool TellsOnBusinessTip(const char* key) {
        auto* tip = test::LifeScene().hints.m_BBCTip;
        return tip && tip->IsShown() && HalfWidth(tip->context.GetText()) == HalfWidth(Util::ToLanguageText(key));
    }
};

TEST_F(LifeTabsWindowTest, TapsFromTheMarketToTheIndustriesAndBack) {
    StartNamedLife();
    ASSERT_FALSE(HasFatalFailure());
    // A life opens on the market with its warehouse.
    EXPECT_TRUE(Hub().goodsShop->IsShown());
    EXPECT_TRUE(Hub().goodsPack->IsShown());
    EXPECT_FALSE(Hub().industryCtrl->IsShown());
    Shot("market");

    Tap(Normal().tabCompany);
    EXPECT_TRUE(Hub().industryCtrl->IsShown());
    EXPECT_FALSE(Hub().goodsShop->IsShown());
    EXPECT_FALSE(Hub().goodsPack->IsShown());
    EXPECT_TRUE(Normal().tabCompany.Flag("selected"));
    Shot("industries");
    // The board's own buttons take taps under the tab.
    Tap(Hub().industryCtrl->tf_Content[0].btnChoose);
    Tap(Hub().industryCtrl->m_Choose_ctrl.btnClose);

    // The family tab opens the family panel, on its spouses.
    Tap(Normal().tabFere);
    EXPECT_TRUE(Hub().familyCtrl->IsShown());
    EXPECT_TRUE(Hub().fereCtrl->IsShown());
    EXPECT_FALSE(Hub().industryCtrl->IsShown());
    Shot("family");

    // The pastimes tab opens its screen over the family page, which stays the bar's current tab.
    Tap(Normal().tabEntertain);
    auto& pastimes = *Hub().entertainCtrl;
    EXPECT_TRUE(pastimes.IsShown());
    if (pastimes.entertainmentHint_FirstIn.IsShown()) Tap(pastimes.entertainmentHint_FirstIn.btnClose);
    Shot("pastimes");
    Tap(pastimes.btnClose);
    EXPECT_FALSE(pastimes.IsShown());
    EXPECT_TRUE(Hub().familyCtrl->IsShown());
    EXPECT_EQ(Normal().curTab, &Normal().tabFere);
    EXPECT_FALSE(Normal().tabEntertain.Flag("selected"));

    Tap(Normal().tabMarket);
    EXPECT_TRUE(Hub().goodsShop->IsShown());
    EXPECT_FALSE(Hub().familyCtrl->IsShown());
    EXPECT_TRUE(Normal().tabMarket.Flag("selected"));
}

TEST_F(LifeTabsWindowTest, GatedTabsRefuseWithTheirTips) {
    StartNamedLife();
    ASSERT_FALSE(HasFatalFailure());
    auto& hero = core::Player::Instance();
    ASSERT_LT(hero.GetTotalMoney(), 1e8);

    // The business button takes taps after the age of twenty; below a hundred million it refuses.
    test::PlayUntilAge(*driver, 21);
    ASSERT_TRUE(runtime->CanTap(Hub().objBBCBtn)) << test::ShownModals();
    Tap(Hub().objBBCBtn);
    EXPECT_TRUE(TellsOnBusinessTip("tx_code_cantEnterBBCTip"));
    test::ReadMessages(*driver);
    EXPECT_FALSE(Hub().m_SysBtnCtrl->type_02.IsShown());

    // The system buttons' animation flips the bars without opening the panel: its first tab shows
    // without asking, and each gate then refuses with its own tip.
    Hub().ChangeSysBtnState();
    driver->Settle();
    EXPECT_TRUE(Hub().m_SysBtnCtrl->type_02.IsShown());
    EXPECT_FALSE(Hub().m_SysBtnCtrl->type_01.IsShown());
    EXPECT_FALSE(Hub().goodsShop->IsShown());
    Tap(Business().tabBank);
    EXPECT_TRUE(Tells("tx_ui_code_cantEnterBank"));
    Shot("bank_refused");
    test::ReadMessages(*driver);
    EXPECT_FALSE(Hub().bankCtrl->IsShown());
    EXPECT_EQ(Business().curTab, &Business().tabClub);
    Tap(Business().tabArmy);
    EXPECT_FALSE(test::LifeScene().hints.hint_UI.IsOpen()) << "the army refuses without a word";
    EXPECT_FALSE(Hub().openBBC);

    // A fortune of a billion opens the bank, and the one flag opens the others with it.
    hero.money = 1e9;
    Tap(Business().tabBank);
    EXPECT_TRUE(Hub().bankCtrl->IsShown());
    EXPECT_TRUE(Hub().openBBC);
    Shot("bank");

    // Back to the normal bar, which opens on its first tab.
    Tap(Hub().objBBCBtn);
    EXPECT_TRUE(Hub().m_SysBtnCtrl->type_01.IsShown());
    EXPECT_FALSE(Hub().bankCtrl->IsShown());
    EXPECT_TRUE(Hub().goodsShop->IsShown());
}

}  // namespace
