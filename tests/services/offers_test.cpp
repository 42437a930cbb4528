// The offer panels' own rules: the age-milestone gift, and the port's wheel, boost and coins.
#include <gtest/gtest.h>

#include "core/hero/player.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "engine/text.h"
#include "foundation/save/player_prfs_tools.h"
#include "services/hook/hook_ad_panels.h"
#include "services/offers/watch_ad_add_money_new.h"
#include "support/life_script.h"
#include "video_support.h"

namespace {

using services::Hook30ADAsk;
using services::Rt_Result;

// This is a reference to the live save, so a test that writes through it changes what the running
// game reads.
LocalSelfJsonData& Save() { return PlayerPrfsTools::PlayData(); }

/// A named player who has finished the port's tutorial, so that the menu sets the port up.
test::GameFixture::Options PortPlayer() {
    auto save = test::GameFixture::NamedPlayer();
    save.tag_onHookGuid = true;
    return {.save = save};
}

TEST(Wheel, DrawsGiveTheirMinutes) {
    struct Case {
        int draw;
        int minutes;
    };
    // The rows sit on both sides of each boundary. Draws 0 to 14 give 20 minutes, 15 to 44 give
    // 30, 45 to 79 give 60 and 80 to 99 give 120, which is 15, 30, 35 and 20 of the hundred draws.
    const Case cases[] = {{0, 20}, {14, 20}, {15, 30}, {44, 30}, {45, 60}, {79, 60}, {80, 120}, {99, 120}};
    for (const Case& c : cases)
        EXPECT_EQ(Hook30ADAsk::GetRewardTime(Hook30ADAsk::ResultOfDraw(c.draw)), c.minutes) << c.draw;
    // A result without a time of its own is worth nothing, so a bad cast cannot pay out.
    EXPECT_EQ(Hook30ADAsk::GetRewardTime(static_cast<Rt_Result>(7)), 0);
}

TEST(Wheel, TimesAndCoins) {
    // 3599 is 59 × 60 + 59. The negative time below is shown as zero and not with a minus sign.
    EXPECT_EQ(Hook30ADAsk::GetTimeString(3599), "59分59秒");
    EXPECT_EQ(Hook30ADAsk::GetTimeString(-5), "00分00秒");
    // 3725.9 is one hour, two minutes and 5.9 seconds; the fraction is dropped, not rounded up to
    // 06.
    EXPECT_EQ(services::HookADSpeed::TimeText(3725.9), "01:02:05");
    EXPECT_EQ(services::HookADSpeed::TimeText(-1), "00:00:00");
    struct Case {
        double income;
        int coins;
    };
    // A threshold belongs to the higher band: 999999 gives 10 coins and 1e6 gives 12, while 1e8 -
    // 1 still gives 12 and 1e8 gives 16.
    const Case cases[] = {{999999, 10}, {1e6, 12}, {1e8 - 1, 12}, {1e8, 16}, {1e10, 20}, {1e12, 22}};
    for (const Case& c : cases) EXPECT_EQ(services::HookGetADIncome::GetAniCount(c.income), c.coins) << c.income;
}

TEST(Wheel, TheLastChargeIsSpentByTheSpinAndThenTheWaitIsTold) {
    test::VideoGame video(PortPlayer());
    ASSERT_TRUE(video.game.WaitForMenu());
    // One charge is left, so the first tap can spin and the second cannot. Both values are written
    // before Init, so that the wheel is set up with them.
    Save().hook_Income_ADCount = 1;
    Save().hook_adTime_remain = 3599;
    auto& wheel = *Hook30ADAsk::instance;
    wheel.Init();
    ASSERT_TRUE(video.game.Tap(wheel.ad_btn));
    // The charge is gone as soon as the button is tapped, before the wheel has stopped or an
    // income has been offered.
    EXPECT_EQ(Save().hook_Income_ADCount, 0);
    EXPECT_EQ(wheel.tx_AdCount.GetText(), "(0/5)");
    // The wheel turns, and nothing can be tapped meanwhile; then its income is offered for a video.
    EXPECT_FALSE(video.game.Runtime().CanTap(wheel.btnClose));
    auto& income = *services::HookGetADIncome::instance;
    ASSERT_TRUE(video.game.WaitUntil([&] { return income.IsShown(); }, 10));
    // No video was asked for yet: the charge goes before any. Declining gives the income up.
    EXPECT_EQ(video.Count("ad_start", "挂机广告收益"), 0);
    ASSERT_TRUE(video.game.Tap(income.btnClose));
    // The remaining time is set again because the spin took time; the hint must then read exactly
    // 59分59秒.
    Save().hook_adTime_remain = 3599;
    ASSERT_TRUE(video.game.Tap(wheel.ad_btn));
    auto& hints = *video.game.Menu()->mainHintCtrl;
    ASSERT_TRUE(hints.objHint.IsOpen());
    EXPECT_NE(hints.objHint.GetText().find("59分59秒"), std::string::npos);
    test::ExpectNoFailures(video.game);
}

TEST(Wheel, AWatchedIncomeIsPaidAndItsCoinsFlyToThePortsDoor) {
    test::VideoGame video(PortPlayer());
    ASSERT_TRUE(video.game.WaitForMenu());
    auto& income = *services::HookGetADIncome::instance;
    // 1e6 is the lowest income of the 12-coin band, which is the count expected of the animation
    // below.
    income.Init(1e6, 30);
    // The cast gives null both when no such node exists and when it is no Animator, so the one
    // assertion below covers both.
    auto* coins = dynamic_cast<engine::Animator*>(video.game.Runtime().Scenes().Current()->Find("hookCoins"));
    ASSERT_NE(coins, nullptr);
    video.Watch([&] { ASSERT_TRUE(video.game.Tap(income.ad_btn)); }, test::Ending::Finished);
    EXPECT_FALSE(income.IsShown());
    EXPECT_EQ(coins->Current(), "HookCoins");
    EXPECT_EQ(std::get<double>(*coins->Property("count")), 12);
    EXPECT_FALSE(std::get<bool>(*coins->Property("toScreen")));
    test::ExpectNoFailures(video.game);
}

TEST(Boost, DuringThePortTutorialItIsFree) {
    test::VideoGame video;
    ASSERT_TRUE(video.game.WaitForMenu());
    ASSERT_TRUE(video.WaitForVideo());
    // The flag is set by hand to put the game back into the port's tutorial. Show picks the
    // button, so it is called again after the flag changes.
    Save().tag_onHookGuid = false;
    auto& boost = *services::HookADSpeed::instance;
    boost.SetActive(true);
    boost.Show(nullptr);
    ASSERT_TRUE(boost.guid_Btn.IsShown());
    EXPECT_FALSE(boost.ad_Btn.IsShown());
    ASSERT_TRUE(video.game.Tap(boost.guid_Btn));
    EXPECT_EQ(video.Count("ad_start", "挂机系统加速"), 0);
    Save().tag_onHookGuid = true;
    boost.Show(nullptr);
    ASSERT_TRUE(video.game.Tap(boost.ad_Btn));
    // Count adds up over the whole game, so 1 here also confirms that the free tap asked for no
    // video.
    EXPECT_EQ(video.Count("ad_start", "挂机系统加速"), 1);
    test::ExpectNoFailures(video.game);
}

class MilestoneGift : public ::testing::Test {
protected:
    void SetUp() override { test::StartLife(game.Player()); }
    /// A new year at `age`, and the chain's test of the gift.
    bool AppearsAt(int age) {
        // The year's offers are reset before the gift is tested; without that, a gift given at one
        // age could block the next one.
        game.Game()->ResetVideoOffersForTheYear();
        core::GameDataController::Instance().year = age;
        return gift().CheckAppear();
    }
    services::WatchADAddMoneyNew& gift() { return *services::WatchADAddMoneyNew::instance; }

    test::GameFixture game{{.save = test::GameFixture::NamedPlayer()}};
};

TEST_F(MilestoneGift, ComesOnceAtEachRoundAge) {
    for (const int age : {20, 30, 40, 50}) {
        EXPECT_TRUE(AppearsAt(age)) << age;
        EXPECT_TRUE(gift().IsShown());
        // CheckAppear is called directly here, without the reset in AppearsAt, so the year is
        // still the one in which the gift came.
        EXPECT_FALSE(gift().CheckAppear()) << age << " a second time in the year";
        ASSERT_TRUE(game.Tap(gift().btnClose));
        test::ReadMessages(game.Player());
    }
    // 60 is a round age too, yet brings no gift. The offers are reset before each of these ages,
    // so it is the age that refuses it.
    for (const int age : {19, 25, 60}) EXPECT_FALSE(AppearsAt(age)) << age;
    test::ExpectNoFailures(game);
}

TEST_F(MilestoneGift, TheFirstLifeGetsItFreeAndTwentyGrowsUp) {
    core::Global::Instance().tag_firstRound = true;
    ASSERT_TRUE(AppearsAt(20));
    EXPECT_TRUE(gift().objBtnNoAD.IsShown());
    EXPECT_EQ(gift().icon.Sprite(), gift().spGrowUp);
    const double money = core::Player::Instance().money;
    ASSERT_TRUE(game.Tap(gift().objBtnNoAD));
    // The difference is compared, since the hero may already have money when the gift is taken.
    EXPECT_DOUBLE_EQ(core::Player::Instance().money - money, gift().addAllMoney);
    test::ReadMessages(game.Player());
    // The same life goes on with the flag cleared, so the free button gives way to the video
    // button; the age of 30 changes the picture.
    core::Global::Instance().tag_firstRound = false;
    ASSERT_TRUE(AppearsAt(30));
    EXPECT_FALSE(gift().objBtnNoAD.IsShown());
    EXPECT_TRUE(gift().btnWatch.IsShown());
    EXPECT_EQ(gift().icon.Sprite(), gift().spAdult);
    test::ExpectNoFailures(game);
}

}  // namespace
