// The season change of the ranked panel, paid once; and the lists when the server is far, silent or
// asked for two seasons at once.
#include <gtest/gtest.h>

#include <fstream>

#include "core/run/global.h"
#include "foundation/save/player_prfs_tools.h"
#include "online/ranked/entry/qualify_enter.h"
#include "online/ranked/entry/qualifying_reward.h"
#include "online/ranked/qualify_ctrl.h"
#include "online/ranked/qualify_levels.h"
#include "online/ranklist/drama_ranklist_ctrl.h"
#include "online/ranklist/ranklist_ctrl.h"
#include "online_play.h"
#include "support/life_script.h"

namespace {

using test::GameFixture;

// Gives the live save, read-only and looked up on each call. A test that compares before and after
// has to copy the old value first, as the talent points are below.
const LocalSelfJsonData& Save() { return PlayerPrfsTools::PlayData(); }

TEST(SeasonChange, ANewSeasonPaysOnceAndDropsTheLevel) {
    // An integral of 200 has to agree with the tier and step stored below, since the integral
    // decides the level when the two differ.
    auto save = test::RankedPlayer(200);  // Huangjin Level4
    // Marks the first visit as already made. Without it the panel would only store the new season,
    // as in the next test, and there would be no level page to tap through.
    save.tag_FirstTimeInQuailifying = true;
    // The save stands in season 1 while the server, by the second argument below, is in season 2.
    // That difference is what brings up the level page.
    save.curSeason = 1;
    save.m_CurQualifyingMsg.bigLv = Qualifying_BigLevel::Huangjin;
    save.m_CurQualifyingMsg.smallLv = Qualifying_SmallLevel::Level4;
    test::OnlineGame online(save, 2);
    auto& game = online.game;
    // The menu first says that the scenarios are open to a player of this tier.
    ASSERT_TRUE(game.WaitUntil([&] {
        auto* close = test::MenuMessageClose();
        // The order matters: the message may not exist yet, so its pointer is tested before it is
        // followed. Waiting for CanTap as well keeps the tap below from coming too early.
        return game.Menu() && close && game.Runtime().CanTap(*close);
    }));
    ASSERT_TRUE(game.Tap(*test::MenuMessageClose()));
    ASSERT_TRUE(game.WaitForMenu()) << game.ShownModals();
    // Copied before the panel opens, so that everything paid from here on shows up as a
    // difference.
    const double talent = Save().talentPoint;
    ASSERT_TRUE(game.Tap(game.Menu()->btnQualify));
    // This reference belongs to the menu of the present run. After the restart below the page is
    // reached through the new menu again.
    auto& reward = game.Menu()->qualifyEnter->m_QualifyingReward;
    ASSERT_TRUE(reward.table_Lv.IsShown());
    EXPECT_FALSE(reward.btn_Lv_ok.IsShown());
    // The inherit button starts the drop, and OK appears only some time later, hence the wait with
    // a limit of 5 before OK is tapped.
    ASSERT_TRUE(game.Tap(reward.btn_Lv_inherit));
    ASSERT_TRUE(game.WaitUntil([&] { return reward.btn_Lv_ok.IsShown(); }, 5));
    // Nothing is paid or moved before the OK of the level page.
    EXPECT_EQ(Save().curSeason, 1);
    EXPECT_EQ(Save().talentPoint, talent);
    ASSERT_TRUE(game.Tap(reward.btn_Lv_ok));
    ASSERT_TRUE(reward.table_reward.IsShown());
    EXPECT_TRUE(reward.objTalentPointReward.IsShown());
    EXPECT_EQ(Save().talentPoint, talent + 1000);
    // The stored season moves on together with the payment. From then on save and server agree on
    // 2, so a later visit finds no season change.
    EXPECT_EQ(Save().curSeason, 2);
    // Three levels down, at the door of that level: Baiyin Level3.
    EXPECT_EQ(Save().m_CurQualifyingMsg.curIntegral, 90);
    EXPECT_EQ(Save().m_CurQualifyingMsg.bigLv, Qualifying_BigLevel::Baiyin);
    ASSERT_TRUE(game.Tap(reward.btn_Reward_ok));
    EXPECT_TRUE(reward.Done());

    // The payment has to hold across a restart: the new run knows of it only through the save, and
    // must open the panel without the level page and without another 1000.
    game.Restart();
    ASSERT_TRUE(game.WaitForMenu());
    ASSERT_TRUE(game.Tap(game.Menu()->btnQualify));
    EXPECT_TRUE(game.Menu()->qualifyEnter->IsShown());
    EXPECT_FALSE(game.Menu()->qualifyEnter->m_QualifyingReward.table_Lv.IsShown());
    EXPECT_EQ(Save().talentPoint, talent + 1000);
    test::ExpectNoFailures(game);
}

TEST(SeasonChange, TheFirstVisitStoresTheSeasonWithoutReward) {
    // The server is in season 3 and this player has not yet opened the ranked panel, so there is
    // no earlier season to reward.
    test::OnlineGame online(test::RankedPlayer(), 3);
    auto& game = online.game;
    ASSERT_TRUE(game.WaitForMenu());
    const double talent = Save().talentPoint;
    ASSERT_TRUE(game.Tap(game.Menu()->btnQualify));
    EXPECT_FALSE(game.Menu()->qualifyEnter->m_QualifyingReward.table_Lv.IsShown());
    // The server's season is taken over directly, without passing through seasons 1 and 2.
    EXPECT_EQ(Save().curSeason, 3);
    EXPECT_TRUE(Save().tag_FirstTimeInQuailifying);
    EXPECT_EQ(Save().talentPoint, talent);
}

TEST(Standing, ADamagedSaveStartsFromTheLadderAndTheIntegralSetsTheLevel) {
    auto save = test::RankedPlayer(95);  // Baiyin Level3 by its integral
    // Tier 11 with no step contradicts the integral of 95. Only the integral can place the player
    // here, and it has to give Baiyin Level3.
    save.m_CurQualifyingMsg.bigLv = static_cast<Qualifying_BigLevel>(11);
    save.m_CurQualifyingMsg.smallLv = Qualifying_SmallLevel::None;
    test::OnlineGame online(save);
    ASSERT_TRUE(online.game.WaitForMenu());
    const auto* level = online::QualifyCtrl::Instance().curLv;
    // Asserted rather than expected, because the next line follows the pointer.
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->ID, 1004);
    // The mended level is also written back to the save, already by the time the menu is up and
    // with no visit to the ranked panel.
    EXPECT_EQ(Save().m_CurQualifyingMsg.bigLv, Qualifying_BigLevel::Baiyin);
    EXPECT_EQ(Save().m_CurQualifyingMsg.smallLv, Qualifying_SmallLevel::Level3);
    test::ExpectNoFailures(online.game);
}

/// Opens the menu's rank list and gives its two tabs.
std::pair<online::RanklistTab*, online::RanklistTab*> OpenRanklist(GameFixture& game) {
    // Needs the menu to be up, so callers wait for it first. EXPECT is used because a gtest ASSERT
    // can't stand in a function that returns a value.
    EXPECT_TRUE(game.Tap(game.Menu()->btnRanklist));
    auto& window = *game.Menu()->ranklistCtrl;
    return {&window.ranklistNational, &window.ranklistLast};
}

TEST(Unreachable, WithoutNetworkTheGamePlaysAndEveryListSaysTheNetworkIsUnsteady) {
    test::OnlineGame online(test::RankedPlayer());
    // Cut before the menu is waited for, so both the start of the game and the lists have to cope
    // without a network.
    online.network = false;
    auto& game = online.game;
    ASSERT_TRUE(game.WaitForMenu());
    auto [national, last] = OpenRanklist(game);
    // With no network the tabs give up at once: no loading phase and no waiting time, unlike the
    // silent server in the next test.
    for (auto* tab : {national, last}) {
        EXPECT_TRUE(tab->Unsteady());
        EXPECT_FALSE(tab->Loading());
        EXPECT_TRUE(tab->btnReconnect.IsActiveSelf());
    }
    ASSERT_TRUE(game.Tap(national->btnReconnect));
    // Asking again while still offline ends in the same state straight away, and the tab doesn't
    // hang in loading.
    EXPECT_TRUE(national->Unsteady());
    ASSERT_TRUE(game.Tap(game.Menu()->ranklistCtrl->btnClose));
    auto drama = online::DramaRanklistCtrl::instance;
    ASSERT_TRUE(drama);
    drama->ShowTab_NoReward(core::Drama_Season::S1);
    EXPECT_TRUE(drama->dramaRanklistNoReward.Unsteady());
    ASSERT_TRUE(game.Tap(drama->dramaRanklistNoReward.btnClose));
    // A normal life still plays its years.
    test::StartLife(game.Player());
    test::PlayUntilAge(game.Player(), 25);
    EXPECT_EQ(core::GameDataController::Instance().year, 25);
    test::ExpectNoFailures(game);
}

TEST(Unreachable, ASilentServerLeavesTheListsUnsteadyAfterTenSecondsWithAWayToAskAgain) {
    // The network counts as present here and only the server at this address gives no answer, so
    // the tabs begin by loading.
    test::OnlineGame online(test::RankedPlayer(), 1, "127.0.0.1:1");
    auto& game = online.game;
    ASSERT_TRUE(game.WaitForMenu());
    auto [national, last] = OpenRanklist(game);
    EXPECT_TRUE(national->Loading());
    // The condition is never true, so this simply lets 9.5 seconds pass. Its result is false by
    // design and is therefore not checked.
    test::NetworkWaitUntil(
        game, [] { return false; }, 9.5);
    EXPECT_TRUE(national->Loading());
    // One more second takes the total to at most 10.5, so the change has to fall between 9.5 and
    // 10.5 seconds, around the limit of ten.
    ASSERT_TRUE(test::NetworkWaitUntil(
        game, [&] { return national->Unsteady() && last->Unsteady(); }, 1));
    EXPECT_FALSE(national->Loading());
    // A new request starts the cycle over: loading is set and the unsteady state is cleared.
    ASSERT_TRUE(game.Tap(national->btnReconnect));
    EXPECT_TRUE(national->Loading());
    EXPECT_FALSE(national->Unsteady());
    test::ExpectNoFailures(game);
}

TEST(ScenarioLists, AViewTakesOnlyTheSeasonItWaitsFor) {
    // Fills the server's store with one row per season. The names differ so that the row shown
    // tells which season's reply was used, and the second row has no province.
    const auto seed = [](const std::filesystem::path& dir) {
        std::ofstream(dir / standins::kRankStoreFile)
            << R"({"lives":{},"scenarios":{"1":[{"openid":"a","name":"甲","province":"江州","value":101}],)"
               R"("2":[{"openid":"b","name":"乙","province":"","value":70}]}})";
    };
    test::OnlineGame online(test::RankedPlayer(), 1, {}, seed);
    auto& game = online.game;
    ASSERT_TRUE(game.WaitForMenu());
    auto drama = online::DramaRanklistCtrl::instance;
    ASSERT_TRUE(drama);
    auto& view = drama->dramaRanklistNoReward;
    // S1 asked, then S2 before S1's reply: the view ends on S2's rows, and S1's reply is not shown as S2.
    drama->ShowTab_NoReward(core::Drama_Season::S1);
    drama->ShowTab_NoReward(core::Drama_Season::S2);
    ASSERT_TRUE(test::NetworkWaitUntil(game, [&] { return !view.Loading(); }));
    // Leaves time for a late S1 reply to arrive. Without this pause, a reply that wrongly replaced
    // the S2 rows could go unnoticed.
    game.Wait(0.5);
    // Asserted because the checks below index the first row.
    ASSERT_EQ(view.tfContent.Size(), 1u);
    EXPECT_EQ(view.tfContent[0].txName.GetText(), "乙");
    EXPECT_FALSE(view.tfContent[0].txProvince.GetText().empty());  // the unknown place's text
    EXPECT_EQ(core::Global::Instance().tag_finishDRNoRewardLoad_main, core::Drama_Season::S2);
    // S1 again loads again: the flag holds the last season only.
    drama->ShowTab_NoReward(core::Drama_Season::S1);
    ASSERT_TRUE(test::NetworkWaitUntil(game, [&] { return !view.Loading(); }));
    ASSERT_EQ(view.tfContent.Size(), 1u);
    EXPECT_EQ(view.tfContent[0].txName.GetText(), "甲");
    test::ExpectNoFailures(game);
}

}  // namespace

namespace {

TEST(ScenarioResult, TheRewardIsPaidOnceALifeHoweverOftenTheViewOpens) {
    test::OnlineGame online(test::RankedPlayer());
    online.network = false;
    auto& game = online.game;
    test::StartLife(game.Player());
    auto& run = core::GameDataController::Instance();
    // The end of a long life is set directly instead of being played: scenario S1, reached age
    // 120.
    run.drama_season = core::Drama_Season::S1;
    run.year = 120;
    auto* window = game.Game()->dramaRanklistCtrl;
    ASSERT_NE(window, nullptr);
    const double before = Save().talentPoint;
    window->ShowTab_HasReward(core::Drama_Season::S1, false);
    const double paid = Save().talentPoint - before;
    // A copy of the text, kept to compare with what the second opening shows.
    const std::string words = window->dramaRanklistHasReward.txPlayerReward.GetText();
    EXPECT_GT(paid, 0) << words;
    // The year of the run becomes the best record of this scenario, even though the report can't
    // be sent.
    EXPECT_EQ(Save().dramaBestRecord_s1, 120);
    window->ShowTab_HasReward(core::Drama_Season::S1, false);
    // Still measured from before the first opening, so a second payment would show here as twice
    // the amount.
    EXPECT_EQ(Save().talentPoint - before, paid);
    // The view keeps showing the reward already paid instead of an empty or zero one.
    EXPECT_EQ(window->dramaRanklistHasReward.txPlayerReward.GetText(), words);
    // No network: the report is not sent and the list says so.
    EXPECT_TRUE(window->dramaRanklistHasReward.Unsteady());
}

}  // namespace
