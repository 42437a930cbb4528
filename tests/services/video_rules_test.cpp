// The rules of the video service around its rewards: what a video that ended unpaid leaves behind, a
// reward whose scene is gone, the locks of the adapter, the diamond offer and the money of a life.
#include <gtest/gtest.h>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "economy/store/store_ctrl.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/stream/time_tool.h"
#include "online/ranked/settlement/hint_for_science_tree_point_qualify.h"
#include "online/ranked/settlement/qualifying_settlement.h"
#include "services/ads/reward_kind.h"
#include "services/offers/watch_ad_add_money.h"
#include "services/offers/watch_ad_get_diamond.h"
#include "support/life_script.h"
#include "video_support.h"

namespace {

using services::ADManager;
using services::RewardKind;
using test::Ending;

// These helpers return references to the live state, so a test both arranges and checks it through
// them. Each call looks the instance up again, which matters after a scene change.
LocalSelfJsonData& Save() { return PlayerPrfsTools::PlayData(); }
core::GameDataController& RunState() { return core::GameDataController::Instance(); }
core::Player& Hero() { return core::Player::Instance(); }

/// A text as the chain shows it: with ASCII commas.
std::string Shown(const std::string& text) { return engine::ReplaceAll(text, "，", ","); }

// Gives an empty string both when no hint controller exists and when its hint is closed, so
// comparing with "" means that no message is on show.
std::string LifeMessage() {
    auto* hints = core::GameHintCtrl::instance.get();
    return hints && hints->hint_UI.IsOpen() ? hints->hint_UI.GetText() : "";
}

TEST(VideoRules, AVideoEndedUnpaidIsNotPaidByTheNextReward) {
    test::VideoGame video;
    test::StartLife(video.game.Player());
    const int shopUses = RunState().refeshShopTime;
    // Skipping leaves the shop's flag pending. The next video is for another reward, and a payout
    // that went through all pending flags would wrongly pay the shop as well.
    video.Watch([&] { video.Ads().ShowADOnRefeshShop(); }, Ending::Skipped);
    EXPECT_TRUE(services::PendingFlag(RewardKind::RefreshShop));
    const int fereUses = RunState().refeshFereTime;
    video.Watch([&] { video.Ads().ShowADOnRefeshFere(); }, Ending::Finished);
    // Only the finished video's own counter drops by one; the shop's counter and its end event
    // stay untouched.
    EXPECT_EQ(RunState().refeshFereTime, fereUses - 1);
    EXPECT_EQ(RunState().refeshShopTime, shopUses);
    EXPECT_EQ(video.Count("ad_end", "刷新市场行情"), 0);
    test::ExpectNoFailures(video.game);
}

TEST(VideoRules, TheRankedTalentPopupTriplesItsPointsByAVideo) {
    test::VideoGame video;
    test::StartLife(video.game.Player());
    auto& life = *core::GameCtrl::instance;
    life.qualifyingSettlement->defaultTalentPoint = 7;
    auto& popup = *life.hintForScienceTreePoint_quailty;
    popup.SetMsg("7");
    const double points = Save().talentPoint;
    // Inside a lambda, ASSERT_TRUE leaves only the lambda. A failed tap is recorded, but the test
    // itself goes on.
    video.Watch([&] { ASSERT_TRUE(video.game.Tap(popup.objBtn_AD)); }, Ending::Finished);
    // The total for 7 points is 3 × 7 = 21. The saved points were read after the popup was set, so
    // the video adds only the missing 14, while both texts show 21.
    EXPECT_EQ(Save().talentPoint, points + 14);
    EXPECT_EQ(popup.txTitlePoiont.GetText(), "21");
    EXPECT_EQ(life.qualifyingSettlement->txTalentPoint.GetText(), "21");
    test::ExpectNoFailures(video.game);
}

TEST(VideoRules, ARewardWhoseLifeIsOverPaysNothing) {
    test::VideoGame video;
    test::StartLife(video.game.Player());
    ASSERT_TRUE(video.WaitForVideo());
    const int uses = RunState().refeshShopTime;
    video.Ads().ShowADOnRefeshShop();
    // The screen may not exist yet, so the pointer is checked before its visibility. Waiting here
    // makes sure that the scene changes during playback and not before it.
    ASSERT_TRUE(video.game.WaitUntil([&] { return video.Video().Screen() && video.Video().Screen()->IsShown(); }));
    // The life ends while the video plays.
    video.game.Runtime().Scenes().Load("Main");
    ASSERT_TRUE(video.game.WaitUntil([&] { return video.Video().Screen()->btnClose.IsShown(); }, 5));
    EXPECT_FALSE(core::GameCtrl::instance);
    // The flag is used up and the end event is still sent once, though no use is taken. A flag
    // left standing could pay out in a later life.
    EXPECT_FALSE(services::PendingFlag(RewardKind::RefreshShop));
    EXPECT_EQ(RunState().refeshShopTime, uses);
    EXPECT_EQ(video.Count("ad_end", "刷新市场行情"), 1);
    test::ExpectNoFailures(video.game);
}

TEST(VideoRules, AnOfferIsShownAgainWithTheMessageWhenNoVideoIsReady) {
    test::VideoGame video;
    test::StartLife(video.game.Player());
    ASSERT_TRUE(video.WaitForVideo());
    // A video is already loaded at this point, so the fault hits the load that follows it.
    // Watching uses up the good one, and the wait gives the next load time to fail.
    video.Video().FailNext(standins::StandInVideo::Fault::LoadError);
    video.Watch([&] { video.Ads().ShowADOnAvoid(); }, Ending::Skipped);
    video.game.Wait(1.0);
    ASSERT_FALSE(video.Ads().m_Manager.rewardVideoAdLoadSuccess);
    auto& offer = *services::WatchADAddMoney::instance;
    offer.ShowMsg();
    ASSERT_TRUE(video.game.Tap(offer.btnWatch));
    // With no video ready, the tap must leave the offer open and set no pending flag, so the
    // player can still choose another way to pay.
    EXPECT_TRUE(offer.IsShown());
    EXPECT_EQ(LifeMessage(), Shown(Util::ToLanguageText("tx_code_hasntCinemaTip")));
    EXPECT_FALSE(services::PendingFlag(RewardKind::AddMoney));
    // The failed load holds its lock: requests in the next ten seconds start no other load.
    const int loads = video.Video().Loads();
    test::ReadMessages(video.game.Player());
    video.Ads().ShowADOnRefeshShop();
    // An unchanged load count shows that the lock held. After 11 seconds, just past the ten, the
    // same request raises it by exactly one.
    EXPECT_EQ(video.Video().Loads(), loads);
    video.game.Wait(11.0);
    test::ReadMessages(video.game.Player());
    video.Ads().ShowADOnRefeshShop();
    EXPECT_EQ(video.Video().Loads(), loads + 1);
    test::ExpectNoFailures(video.game);
}

TEST(VideoRules, ASecondRequestWhileOneStartsIsIgnoredSilently) {
    test::VideoGame video;
    test::StartLife(video.game.Player());
    ASSERT_TRUE(video.WaitForVideo());
    auto& ads = video.Ads();
    ads.ShowADOnRefeshShop();
    // No frame runs between the two requests, so the second arrives while the first is still
    // starting. It leaves neither a flag nor a message.
    ads.ShowADOnRefeshFere();
    EXPECT_TRUE(services::PendingFlag(RewardKind::RefreshShop));
    EXPECT_FALSE(services::PendingFlag(RewardKind::RefreshFere));
    EXPECT_EQ(LifeMessage(), "");
    // Both events name the placement from the channel configuration, not the application.
    ASSERT_FALSE(video.events.empty());
    const auto& start = video.events.back();
    EXPECT_EQ(start.name, "ad_start");
    EXPECT_EQ(start.Text("ad_id"), "lifeledger-rewarded-local");
    test::ExpectNoFailures(video.game);
}

TEST(VideoRules, TheDiamondRewardRefreshesBothOffersAndSurvivesADamagedRecord) {
    test::VideoGame video;
    ASSERT_TRUE(video.game.WaitForMenu());
    auto* menu = video.game.Menu();
    // The negative count and the unreadable time stamp imitate a damaged save. The offer must
    // still be usable, and the count must end at 1, as if it had started from 0.
    Save().diamondAdTime = -3;
    auto& prefs = *video.game.Runtime().GetPorts().prefs;
    prefs.SetString(ADManager::kADTimeRecordMainGetDiamond, "not a time");
    const double diamonds = Save().diamond;
    // The second offer lies on the store's diamond page.
    auto& store = *menu->storeCtrl;
    ASSERT_TRUE(video.game.Tap(*video.game.Runtime().Scenes().Current()->Find("btnStore")));
    ASSERT_TRUE(video.game.Tap(store.tabDiamond));
    ASSERT_TRUE(menu->watchADGetDiamond2->IsShown());
    video.Watch([&] { ASSERT_TRUE(video.game.Tap(menu->watchADGetDiamond2->btn)); }, Ending::Finished);
    EXPECT_EQ(Save().diamond, diamonds + 40);
    EXPECT_EQ(Save().diamondAdTime, 1);
    // Only the second offer was tapped, but both show the same daily count, so both must be
    // redrawn: 12 - 1 leaves 11.
    for (auto* offer : {menu->watchADGetDiamond, menu->watchADGetDiamond2})
        EXPECT_EQ(offer->txSurplus.GetText(), "(11/12)") << offer->Name();
    test::ExpectNoFailures(video.game);
}

TEST(VideoRules, TheTwelfthDiamondVideoIsTheLastOfTheDay) {
    test::VideoGame video;
    ASSERT_TRUE(video.game.WaitForMenu());
    // Eleven of the twelve are used up, so exactly one more video may pay.
    Save().diamondAdTime = 11;
    auto& offer = *video.game.Menu()->watchADGetDiamond;
    video.Watch([&] { offer.WatchAD(); }, Ending::Finished);
    EXPECT_EQ(Save().diamondAdTime, 12);
    offer.UpdateUI();
    EXPECT_EQ(offer.txSurplus.GetText(), "(0/12)");
    EXPECT_EQ(offer.txContent.GetText(), "40");
    // The adapter refuses a thirteenth even when asked directly.
    const auto starts = video.events.size();
    video.Ads().ADGetDiamond();
    // An unchanged number of events means that not even a start was reported for the refused
    // request.
    EXPECT_EQ(video.events.size(), starts);
    EXPECT_FALSE(services::PendingFlag(RewardKind::Diamond));
    test::ExpectNoFailures(video.game);
}

TEST(VideoRules, AStoredCooldownCountsTheTimeSinceItsStamp) {
    test::VideoGame video;
    ASSERT_TRUE(video.game.WaitForMenu());
    auto& prefs = *video.game.Runtime().GetPorts().prefs;
    auto& offer = *video.game.Menu()->watchADGetDiamond;
    const auto now = TimeTool::ChinaNow();
    // The stored rest is 30 seconds as of the stamp. With a stamp 40 seconds old it has run out,
    // and with one 10 seconds old 30 - 10 = 20 seconds remain.
    prefs.SetFloat(ADManager::kSurplusMainGetDiamond, 30);
    prefs.SetString(ADManager::kADTimeRecordMainGetDiamond, TimeTool::FormatDateTime(now - std::chrono::seconds(40)));
    offer.CheckCD();
    EXPECT_TRUE(offer.btn.IsInteractable());
    prefs.SetString(ADManager::kADTimeRecordMainGetDiamond, TimeTool::FormatDateTime(now - std::chrono::seconds(10)));
    offer.CheckCD();
    EXPECT_FALSE(offer.btn.IsInteractable());
    EXPECT_EQ(offer.txCD.GetText(), "20s");
    // CheckCD is not called again here: the countdown must free the button by itself as frames
    // pass, and 21 seconds is just over the 20 left.
    video.game.Wait(21.0);
    EXPECT_TRUE(offer.btn.IsInteractable());
    test::ExpectNoFailures(video.game);
}

TEST(VideoRules, TheMoneyOfALifeFallsWithEveryVideo) {
    test::VideoGame video;
    test::StartLife(video.game.Player());
    struct Case {
        int usesLeft;
        double cash;
        double paid;
    };
    const Case cases[] = {
        {5, 200000, 100000 + 20000},  // the first: 100000 and 10 % of the assets
        {1, 200000, 20000 + 4000},    // the fifth: 20000 and 2 %
        {1, -50000, 20000},           // debts give no share, the base is still paid
        {0, 200000, 2000},            // beyond the fifth: no base, 1 %
    };
    for (const Case& c : cases) {
        // Each round sets the uses and the cash afresh, because the previous payout changed both.
        RunState().surplusAddMoney = c.usesLeft;
        Hero().money = c.cash;
        const double before = Hero().GetTotalMoney();
        video.Watch([&] { video.Ads().WatchAdAddMoney_Game(); }, Ending::Finished);
        // The difference in total money is compared, so the debt case counts as well: from -50000
        // the base of 20000 leads to -30000, and the result is still a gain of 20000.
        EXPECT_DOUBLE_EQ(Hero().GetTotalMoney() - before, c.paid) << c.usesLeft << " " << c.cash;
        // The counter is not held at zero: the last case goes from 0 to -1.
        EXPECT_EQ(RunState().surplusAddMoney, c.usesLeft - 1);
        // Clears the messages of this round before the next video is requested.
        test::ReadMessages(video.game.Player());
    }
    test::ExpectNoFailures(video.game);
}

TEST(VideoRules, DiamondsBuyTheShownAmountAndTheSixthIsRefused) {
    test::VideoGame video;
    test::StartLife(video.game.Player());
    auto& offer = *services::WatchADAddMoney::instance;
    RunState().surplusAddMoney = 1;
    Hero().money = 100000;
    Save().diamond = 5;
    offer.ShowMsg();
    // The offered amount is kept before the tap, so the payment can be compared with what the
    // player was shown.
    const double shown = offer.addAllMoney;
    // The rate is a float: 0.02f widened to double lies slightly below 0.02, so the share is about
    // 1999.99996. EXPECT_DOUBLE_EQ would tell that sum from one made with the literal 0.02.
    EXPECT_DOUBLE_EQ(shown, 20000 + 100000 * double(0.02f));
    ASSERT_TRUE(video.game.Tap(offer.btnDiamond));
    // The purchase costs all five diamonds and also takes the last use, just as a video would.
    EXPECT_EQ(Save().diamond, 0);
    EXPECT_DOUBLE_EQ(Hero().money, 100000 + shown);
    EXPECT_EQ(RunState().surplusAddMoney, 0);
    // The messages are read away first, so the one checked below can only come from the refused
    // offer.
    test::ReadMessages(video.game.Player());
    offer.ShowMsg();
    EXPECT_FALSE(offer.IsShown());
    EXPECT_EQ(LifeMessage(), Shown(Util::ToLanguageText("tx_code_watchcinamaOverTip")));
    test::ExpectNoFailures(video.game);
}

}  // namespace
