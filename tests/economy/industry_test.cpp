// Land and industries by taps: a plot bought, an industry built, upgraded, subsidised, closed at its loss
// line and sold, with the cash right to the unit.
#include <cmath>

#include "economy/industry/industry_ctrl.h"
#include "life_fixture.h"

namespace {

using economy::IndustryState;

class IndustryTest : public test::LifeTest {
protected:
    static constexpr std::int32_t kTeaGarden = 1002;  // 20,000, open at once, one upgrade a year

    void SetUp() override {
        LifeTest::SetUp();
        // The industry tab of the life screen shows the board.
        Board().SetActive(true);
    }
    economy::IndustryCtrl& Board() { return *Hub().industryCtrl; }
    economy::Industry_Type_pf& Slot(int i) { return Board().tf_Content[static_cast<std::size_t>(i)]; }

    /// Builds the tea garden on a slot by taps: the empty plot, the chooser's entry, the build button.
    void BuildTeaGarden(int slot) {
        Tap(Slot(slot).btnChoose);
        ASSERT_TRUE(Board().m_Choose_ctrl.IsShown());
        economy::Industry_Choose_Item* entry = Board().m_Choose_ctrl.m_Choose_ItemDic.at("tx_industry_name_1002");
        Tap(entry->choose_Btn);
        Tap(Board().m_Choose_ctrl.btnBuild);
        ASSERT_FALSE(Board().m_Choose_ctrl.IsShown());
    }
};

TEST_F(IndustryTest, ALifeStartsWithOneFreePlotAndTheTileOfTheNext) {
    EXPECT_EQ(Board().GetLandCount(), 1);
    ASSERT_NE(Board().curLand(), nullptr);
    EXPECT_EQ(Board().curLand()->unlockPrice, 20000);
}

TEST_F(IndustryTest, LandBoughtIndustryBuiltUpgradedSubsidisedClosedAndSold) {
    double cash = Cash();
    // Buy the second plot: the tile, then the dialog's button.
    Tap(Board().curLand()->unlock_btn);
    ASSERT_TRUE(Board().m_BuyLand_ctrl.IsShown());
    EXPECT_TRUE(Board().m_BuyLand_ctrl.canBuy_Obj.IsActiveSelf());
    Tap(Board().m_BuyLand_ctrl.btnBuy);
    EXPECT_EQ(Board().GetLandCount(), 2);
    EXPECT_DOUBLE_EQ(Cash(), cash -= 20000);
    EXPECT_EQ(Board().curLand()->unlockPrice, economy::LandCostDBModel::Instance().GetList().at(2).costPrice)
        << "the tile now offers the third plot at its row's price";

    BuildTeaGarden(1);
    EXPECT_DOUBLE_EQ(Cash(), cash -= 20000);
    ASSERT_EQ(Slot(1).state, IndustryState::Open);
    EXPECT_FALSE(Board().m_Choose_ctrl.m_Choose_ItemDic.at("tx_industry_name_1002")->choose_Btn.IsInteractable())
        << "an industry stands on one plot at a time";

    // Upgrade once; the year's one upgrade is then used up.
    Tap(Slot(1).up_Obj);
    ASSERT_TRUE(Board().m_Industry_UpLevel.IsShown());
    Tap(Board().m_Industry_UpLevel.up_Button);
    EXPECT_EQ(Slot(1).GetData()->cur_level, 2);
    EXPECT_DOUBLE_EQ(Slot(1).GetData()->cur_Value, 40000);
    EXPECT_DOUBLE_EQ(Cash(), cash -= 20000);
    Tap(Slot(1).up_Obj);
    EXPECT_FALSE(Board().m_Industry_UpLevel.IsShown()) << "the second upgrade of the year is refused";
    EXPECT_TRUE(Hub().hintCtrl->hint_UI.IsOpen());
    Settle();

    // Subsidise a carried loss of 5,000: the slider stands at the whole loss.
    Slot(1).GetData()->cur_Incom = -5000;
    Tap(Slot(1).btnSup);
    ASSERT_TRUE(Board().m_Industry_Sup.IsShown());
    Tap(Board().m_Industry_Sup.sup_Button);
    EXPECT_DOUBLE_EQ(Slot(1).GetData()->cur_Incom, 0);
    EXPECT_DOUBLE_EQ(Cash(), cash -= 5000);

    // A loss beyond the line closes the industry in the year turn; it pays back 30 % of its value.
    Slot(1).GetData()->cur_Incom = -25000;
    NextYear();
    EXPECT_EQ(Slot(1).state, IndustryState::None);
    EXPECT_DOUBLE_EQ(Cash(), cash + std::floor((0.0 + static_cast<double>(0.3f)) * 40000));
    cash = Cash();
    EXPECT_EQ(Run().industryBreakUpTime, 1);
    EXPECT_TRUE(Board().m_Choose_ctrl.m_Choose_ItemDic.at("tx_industry_name_1002")->choose_Btn.IsInteractable())
        << "a closed industry can be chosen again";

    // Build again and sell it from its detail view: the sale pays value plus carried balance.
    BuildTeaGarden(1);
    EXPECT_DOUBLE_EQ(Cash(), cash -= 20000);
    Slot(1).GetData()->cur_Incom = -1500;
    Tap(Slot(1).btnDetail);
    ASSERT_TRUE(Board().industryDetail.IsShown());
    Tap(Board().industryDetail.btnSeal);
    ASSERT_TRUE(Board().m_Industry_DownLevel.IsShown());
    Tap(Board().m_Industry_DownLevel.sale_Button);
    EXPECT_EQ(Slot(1).state, IndustryState::None);
    EXPECT_DOUBLE_EQ(Cash(), cash + 20000 - 1500);
    EXPECT_FALSE(Board().industryDetail.IsShown());
}

TEST_F(IndustryTest, TheVideoButtonEntranceBringsBackTheNormalBarOnTheIndustries) {
    // The player is on the business bar, and the normal bar on its market, when the entrance plays.
    Tabs().ShowTargetTab(TabType_Normal::Martket);
    Hub().ChangeSysBtnState();
    ASSERT_EQ(Hub().sysBtnState, core::SysBtnState::BBCGame);
    Board().tag_needToShowADAni = true;
    Board().PlayAni_AD();
    game.Wait(1.4);
    EXPECT_EQ(Hub().sysBtnState, core::SysBtnState::NormalGame);
    EXPECT_FALSE(Hub().objBBCLeft.IsActiveSelf());
    EXPECT_EQ(Tabs().curTab, &Tabs().tabCompany);
    EXPECT_FALSE(Board().tag_needToShowADAni);
    EXPECT_TRUE(Board().tag_hasBeenShowADAni);
    EXPECT_TRUE(Board().m_ADIndustry.IsActiveSelf());
    EXPECT_TRUE(Board().ani_AD.IsPlaying("industryADBtn_Biling"));
}

TEST_F(IndustryTest, DowngradeButtonSellsALevelOneIndustryAndClosesItsDetailView) {
    BuildTeaGarden(0);
    const double cash = Cash();
    Tap(Slot(0).btnDetail);
    Tap(Board().industryDetail.btnSeal);
    Tap(Board().m_Industry_DownLevel.down_Button);
    EXPECT_EQ(Slot(0).state, IndustryState::None);
    EXPECT_DOUBLE_EQ(Cash(), cash + 20000);
    EXPECT_FALSE(Board().industryDetail.IsShown()) << "no detail view is left on an emptied plot";
}

TEST_F(IndustryTest, DowngradeRefreshesTheDetailViewAndPaysTheLastStep) {
    BuildTeaGarden(0);
    Tap(Slot(0).up_Obj);
    Tap(Board().m_Industry_UpLevel.up_Button);
    const double cash = Cash();
    Tap(Slot(0).btnDetail);
    Tap(Board().industryDetail.btnSeal);
    Tap(Board().m_Industry_DownLevel.down_Button);
    EXPECT_EQ(Slot(0).GetData()->cur_level, 1);
    EXPECT_DOUBLE_EQ(Cash(), cash + 20000);
    EXPECT_TRUE(Board().industryDetail.IsShown());
    EXPECT_EQ(Board().industryDetail.txValue.GetText(),
              Slot(0).value_Text.GetText().substr(std::string("价值 ").size()))
        << "the detail view shows the value after the downgrade";
}

TEST_F(IndustryTest, SubsidyNeverExceedsTheCashOrTheLoss) {
    BuildTeaGarden(0);
    auto& hero = Hero();
    auto& dialog = Board().m_Industry_Sup;
    // Less cash than the loss: the slider starts at the cash and cannot pay more.
    Slot(0).GetData()->cur_Incom = -1e7;
    hero.money = 12345.75;
    Tap(Slot(0).btnSup);
    EXPECT_DOUBLE_EQ(dialog.cur_SupMoney, 12345.75);
    ASSERT_TRUE(game.Player().Drag(dialog.sup_slider, 9e6f));
    EXPECT_LE(dialog.cur_SupMoney, 12345.75);
    Tap(dialog.sup_Button);
    EXPECT_GE(static_cast<double>(hero.money), 0);
    EXPECT_GE(Slot(0).GetData()->cur_Incom, -1e7);

    // Negative cash offers no subsidy at all.
    hero.money = -500;
    Tap(Slot(0).btnSup);
    EXPECT_DOUBLE_EQ(dialog.cur_SupMoney, 0);
    const double loss = Slot(0).GetData()->cur_Incom;
    Tap(dialog.sup_Button);
    EXPECT_DOUBLE_EQ(static_cast<double>(hero.money), -500);
    EXPECT_DOUBLE_EQ(Slot(0).GetData()->cur_Incom, loss);

    // With enough cash the slider's end clears a loss too large for a float exactly.
    hero.money = 1e12;
    Slot(0).GetData()->cur_Incom = -123456789.0;
    Tap(Slot(0).btnSup);
    ASSERT_TRUE(game.Player().Drag(dialog.sup_slider, dialog.sup_slider.Max()));
    Tap(dialog.sup_Button);
    EXPECT_DOUBLE_EQ(Slot(0).GetData()->cur_Incom, 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(hero.money), 1e12 - 123456789.0);
}

}  // namespace
