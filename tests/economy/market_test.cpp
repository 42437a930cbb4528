// The yearly market: its refresh video, and the tutorial's offers.
#include "economy/market/goods_buy.h"
#include "economy/market/goods_shop.h"
#include "economy/warehouse/goods_item_pack.h"
#include "life_fixture.h"

namespace {

using economy::GoodsPriceState;

/// A player who has finished a life before: the market's refresh video is on offer.
class RefreshTest : public test::LifeTest {
public:
    RefreshTest() : LifeTest(PastFirstLife()) {}
    static test::GameFixture::Options PastFirstLife() {
        auto options = MakeOptions();
        options.save->allRound = 1;
        return options;
    }
    economy::GoodsShop& Shop() { return *Hub().goodsShop; }
    void BuySome() {
        economy::GoodsItem_Shop* row = Shop().GetMShopItems().front();
        Tap(row->btn);
        ASSERT_TRUE(game.Player().Type(Hub().goodsBuy->input_UI, "1"));
        Tap(Hub().goodsBuy->buy_Btn);
        ASSERT_EQ(Hero().m_Items.size(), 1u);
    }
    /// What the rewarded video's reward does.
    void WatchRefreshVideo() {
        Run().refeshShopTime -= 1;
        Shop().DoRefeshShop();
        Settle();
    }
};

TEST_F(RefreshTest, TheRefreshButtonAppearsAfterAPurchaseAndCountsItsUses) {
    EXPECT_FALSE(Shop().ad_Refesh.IsActiveSelf());
    BuySome();
    ASSERT_TRUE(Shop().ad_Refesh.IsActiveSelf());
    EXPECT_NE(Shop().txAdTime.GetText().find("10/10"), std::string::npos) << Shop().txAdTime.GetText();
    WatchRefreshVideo();
    EXPECT_NE(Shop().txAdTime.GetText().find("9/10"), std::string::npos)
        << "the button tells the uses left after each refresh: " << Shop().txAdTime.GetText();
    while (Run().refeshShopTime > 0) WatchRefreshVideo();
    EXPECT_FALSE(Shop().ad_Refesh.IsActiveSelf()) << "no uses left, no button";
}

TEST_F(RefreshTest, ARefreshRevaluesTheWarehouseAtTheNewPrices) {
    BuySome();
    WatchRefreshVideo();
    const auto& stack = *Hero().m_Items[0];
    EXPECT_EQ(Hero().totalPackMoney, stack.count * stack.data->GetCurrentPrice());
    bool news = false;
    for (const auto* row : Shop().GetMShopItems()) news |= row->data->goodsPriceState != GoodsPriceState::Normal;
    EXPECT_TRUE(news) << "a refreshed market always has a Low or High goods";
}

}  // namespace

namespace {

/// The tutorial's life: the market teaches with rice and jewellery.
class TutorialMarketTest : public test::LifeTest {
public:
    TutorialMarketTest() : LifeTest(FirstPlay()) {}
    // The tutorial's dimming holds the life screen: the test starts the life and reads the market.
    void SetUp() override {
        ASSERT_TRUE(game.WaitForMenu());
        ASSERT_TRUE(game.Tap(game.Menu()->btnStart));
        ASSERT_TRUE(game.WaitForLife());
    }
    static test::GameFixture::Options FirstPlay() {
        auto options = MakeOptions();
        options.save->tag_FirstTimeIn = true;
        return options;
    }
    const std::vector<economy::GoodsItem_Shop*>& Offer() { return Hub().goodsShop->GetMShopItems(); }
};

// The second market, rice dear and jewellery cheap, follows the tutorial's first year turn: the
// tutorial's window test reaches it by taps.
TEST_F(TutorialMarketTest, TheFirstMarketOffersCheapRiceAlone) {
    ASSERT_EQ(Offer().size(), 1u) << "the first market offers only rice";
    const auto* rice = Offer()[0];
    EXPECT_EQ(rice->data->ID, 1006);
    EXPECT_EQ(rice->data->goodsPriceState, GoodsPriceState::Low);
    EXPECT_EQ(rice->GetCurrentPrice(), 40) << "its lowest price at the Low factor";
}

}  // namespace
