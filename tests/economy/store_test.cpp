// The menu's store: diamonds for talent points.
#include <gtest/gtest.h>

#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "economy/store/store_ctrl.h"
#include "economy/store/store_data.h"
#include "foundation/save/player_prfs_tools.h"
#include "support/game_fixture.h"

namespace {

// SetUp must see the menu first, since Store() dereferences game.Menu() and its storeCtrl without
// a check; a failed wait ends the test before its body runs.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.WaitForMenu()); }
    // A destructor body runs before the members are destroyed, so failures are gathered while the
    // game still exists, after the whole test body.
    ~StoreTest() override { test::ExpectNoFailures(game); }
    economy::StoreCtrl& Store() { return *game.Menu()->storeCtrl; }
    economy::StoreItemTalent& Offer(std::size_t i) { return Store().storeTalent.tfContent[i]; }

    test::GameFixture game{{.save = test::GameFixture::NamedPlayer()}};
};

TEST_F(StoreTest, ExactlyEnoughDiamondsBuyTheOfferAndLeaveNothing) {
    ASSERT_EQ(Store().storeTalent.tfContent.Size(), 6u);
    EXPECT_EQ(Offer(0).txExGet.GetText(), "") << "an offer without a bonus shows none";
    EXPECT_EQ(Offer(1).txExGet.GetText(), "+20");
    auto& save = PlayerPrfsTools::PlayData();
    // The offer costs exactly 120: the balance ends at 0, which also covers the case where price
    // and balance are equal.
    save.diamond = 120;
    const double points = save.talentPoint;
    Store().ShowStore();
    ASSERT_TRUE(game.Tap(Offer(1)));
    auto& exchange = Store().storeTalent.storeExchangeTalent;
    ASSERT_TRUE(exchange.IsShown());
    // The panel shows the full amount to be credited, the same 220 that is added to the talent
    // points below.
    EXPECT_EQ(exchange.txGet.GetText(), "220");
    ASSERT_TRUE(game.Tap(exchange.btnExchange));
    EXPECT_DOUBLE_EQ(save.diamond, 0);
    EXPECT_DOUBLE_EQ(save.talentPoint, points + 220);
    EXPECT_FALSE(exchange.IsShown());
}

TEST_F(StoreTest, TooFewDiamondsChangeNothingAndOfferTheVideo) {
    auto& save = PlayerPrfsTools::PlayData();
    // At 59 the purchase must be refused whole, neither taking diamonds nor adding points.
    save.diamond = 59;
    const double points = save.talentPoint;
    Store().ShowStore();
    ASSERT_TRUE(game.Tap(Offer(0)));
    ASSERT_TRUE(game.Tap(Store().storeTalent.storeExchangeTalent.btnExchange));
    EXPECT_DOUBLE_EQ(save.diamond, 59);
    EXPECT_DOUBLE_EQ(save.talentPoint, points);
    EXPECT_TRUE(core::MainHintCtrl::instance->objDiamongNotEnoughAskAD.IsOpen())
        << "the shortage message offers a video for diamonds";
    EXPECT_EQ(core::GameDataController::Instance().dicStoreData_diamond.size(), 0u) << "no diamond offers are shipped";
}

}  // namespace
