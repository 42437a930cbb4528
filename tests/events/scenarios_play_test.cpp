// The four scenarios played from the picker to their reward by taps, each of their rules holding, and a
// normal life after them with no rule left over.
#include "events_play.h"

#include "events/common/events_context.h"
#include "events/common/neighbours.h"

#include "core/game/life_tabs.h"
#include "core/scenes/game_scene.h"
#include "economy/house/house_ctrl.h"
#include "events/salt_mines/bbc_controller.h"
#include "events/yearly_event/daily_event_ctrl.h"
#include "family/children/family_ctrl.h"

namespace {

using test::Drama;
using test::GameFixture;
using test::Hero;
using test::RunState;

/// A normal life started after a scenario carries nothing of it.
void ExpectNormalLife(GameFixture& game) {
    ASSERT_TRUE(game.Tap(game.Menu()->btnStart));
    ASSERT_TRUE(game.WaitForLife());
    const events::DramaCtrl& drama = Drama(game);
    EXPECT_EQ(drama.curSeason, events::Drama_Season::None);
    EXPECT_FALSE(drama.tag_ignoreAchievement || drama.tag_banChallenge || drama.BansDailyEvent() || drama.BansMood() ||
                 drama.tag_s4_requireTargetGoods || drama.tag_s3_mulGood);
    EXPECT_FALSE(drama.btnSeason1.IsShown() || drama.btnSeason2.IsShown() || drama.btnSeason3.IsShown() ||
                 drama.btnSeason4.IsShown());
    EXPECT_EQ(drama.dramaSeason_S2.mul_lastYear, 0);
    EXPECT_EQ(drama.dramaSeason_S3.mulGood, 1);
    EXPECT_EQ(RunState().year, 18);
    EXPECT_EQ(Hero().money, 100000);
    EXPECT_TRUE(game.Game()->intrduce_Obj.IsShown());
}

TEST(ScenarioS1, RefiningBuysYearsAndTheAgeReachedIsPaid) {
    GameFixture game({.seed = 11, .save = test::ScenarioPlayer(), .start = test::Day(1)});
    test::StartTodaysScenario(game);
    events::DramaCtrl& drama = Drama(game);
    events::DramaSeason_S1& s1 = drama.dramaSeason_S1;
    EXPECT_EQ(drama.curSeason, events::Drama_Season::S1);
    EXPECT_EQ(RunState().year, 80);
    EXPECT_EQ(Hero().year_Max, 85);
    EXPECT_EQ(Hero().money, 500'000'000);
    EXPECT_TRUE(drama.tag_s1_banDailyEvent && drama.tag_s1_gameoverDirectly && drama.tag_banChallenge);
    ASSERT_EQ(s1.listSelectData.size(), 3u);
    EXPECT_TRUE(s1.objTopValue.IsShown());

    // The furnace: each attempt costs twice the last, whether the fire took or not.
    ASSERT_TRUE(game.Tap(drama.btnSeason1));
    ASSERT_TRUE(s1.objPanel.IsShown());
    int gained = 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const double cash = Hero().money;
        const int before = Hero().year_Max;
        ASSERT_TRUE(game.Tap(s1.btnRefine));
        EXPECT_EQ(cash - Hero().money, 10'000'000.0 * (1 << attempt));
        gained += Hero().year_Max - before;
        EXPECT_TRUE(Hero().year_Max == before || Hero().year_Max == before + 2);
        // The furnace's word comes over the panel; the panel waits beneath it.
        EXPECT_EQ(test::ReadMessages(game.Player()), 1);
        EXPECT_TRUE(s1.objPanel.IsShown());
    }
    EXPECT_GT(gained, 0);
    ASSERT_TRUE(game.Tap(s1.btnClose));

    // A task that is drawn counts, and the panel follows it.
    events::DramaSeasonData_S1& task = *s1.listSelectData.front();
    s1.ActSkill(task.taskType);
    EXPECT_TRUE(task.CheckFinished());
    EXPECT_EQ(s1.GetFinishCount(), 1);

    // No yearly event, even a forced one; at the retirement age the confirmation comes at once.
    game.Game()->dailyEventCtrl->ActDailyEvent(true);
    EXPECT_FALSE(core::GameHintCtrl::instance->tag_ShowDailyEvent);
    test::PlayYearsTo(game, Hero().year_Max);
    ASSERT_TRUE(game.Tap(game.Game()->btnNextYear)) << game.ShownModals();
    auto& scene = test::LifeScene();
    EXPECT_FALSE(scene.offer.IsShown());
    ASSERT_TRUE(scene.ensure.IsShown());
    // Every doubling video of the day is used up: the popup offers none, and still closes.
    PlayerPrfsTools::PlayData().doublePointTimes_AD = RunState().doubleTalentPointTime;
    const double points = PlayerPrfsTools::PlayData().talentPoint;
    const int age = RunState().year;
    ASSERT_TRUE(game.Tap(scene.ensure.btnOk));
    EXPECT_FALSE(core::Global::Instance().isGameStart);
    const double paid = PlayerPrfsTools::PlayData().talentPoint - points;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(PlayerPrfsTools::PlayData().dramaBestRecord_s1, age);
    auto& popup = drama.hintForScienceTreePoint_Drama;
    ASSERT_TRUE(popup.IsShown());
    EXPECT_EQ(popup.curPoint, paid);
    EXPECT_FALSE(popup.objBtn_AD.IsShown());
    EXPECT_TRUE(game.Runtime().CanTap(popup.objBtn_Close)) << game.ShownModals();
    // The screen opened again pays nothing more.
    game.Game()->ScenarioRanklist(false);
    EXPECT_EQ(PlayerPrfsTools::PlayData().talentPoint, points + paid);
    test::LeaveScenario(game);
    ExpectNormalLife(game);
    test::ExpectNoFailures(game);
}

TEST(ScenarioPicker, TwoPlaysADayAndOnlyTodaysScenario) {
    GameFixture game({.save = test::ScenarioPlayer(), .start = test::Day(2)});
    test::ReadMenuMessages(game);
    ASSERT_TRUE(game.Tap(game.Menu()->btnDrama));
    events::DramaShow_Main& picker = *game.Menu()->dramaShow_Main;
    ASSERT_EQ(picker.curBtn->data->season, events::Drama_Season::S2);
    // Another day's tab shows its notice and cannot be started; today's hides every notice again.
    events::DramaShow_TabBtn* other = picker.listBtns.front();
    ASSERT_TRUE(game.Tap(*other));
    EXPECT_TRUE(picker.objHint.IsShown());
    EXPECT_FALSE(picker.objGoal.IsShown());
    EXPECT_FALSE(game.Tap(picker.btnStart));
    ASSERT_TRUE(game.Tap(*picker.listBtns[1]));
    EXPECT_FALSE(picker.objHint.IsShown());
    for (auto& notice : picker.listObjNotOpenHint) EXPECT_FALSE(notice->IsActiveSelf());
    EXPECT_TRUE(picker.objGoal.IsShown());

    auto& save = PlayerPrfsTools::PlayData();
    save.dramaPlayCount = 2;
    EXPECT_FALSE(picker.CheckAllow());
    // A bought play before any start: three starts are left that day.
    save.dramaPlayCount = -1;
    picker.UpdateUI();
    EXPECT_EQ(picker.txLimitTime.GetText(), "(3/2)");
    test::ExpectNoFailures(game);
}

TEST(ScenarioS2, EveryAnsweredEventIsLuckAndLuckIsNextYearsBonus) {
    GameFixture game({.seed = 5, .save = test::ScenarioPlayer(), .start = test::Day(2)});
    test::StartTodaysScenario(game);
    events::DramaCtrl& drama = Drama(game);
    events::DramaSeason_S2& s2 = drama.dramaSeason_S2;
    EXPECT_EQ(RunState().year, 0);
    EXPECT_EQ(Hero().year_Max, 20);
    EXPECT_TRUE(drama.tag_s2_mustMeetDailyEvent && drama.tag_s2_banPartOfDailyEvent);
    // Events of the family are left out of the life.
    for (const auto& [id, event] : game.Game()->dailyEventCtrl->dicDailyEventData_all)
        EXPECT_FALSE(event->dramaS2Ban) << id;

    // The family panel opens on its heirloom tab alone: its partner, house and child tabs are closed,
    // and neither the house nor the spouses are shown.
    auto& bar = static_cast<core::NormalLifeTabs&>(*game.Game()->m_systemController);
    auto& family = *game.Game()->familyCtrl;
    ASSERT_TRUE(game.Tap(bar.tabFere));
    EXPECT_TRUE(family.IsShown());
    EXPECT_TRUE(family.tabHeirloom.Flag("selected"));
    EXPECT_FALSE(game.Game()->houseCtrl->IsShown());
    EXPECT_FALSE(family.fereCtrl.IsShown());
    for (TabBase_Normal_RedPoint* closed : {&family.tabFere, &family.tabHouse, &family.tabChild}) {
        ASSERT_TRUE(game.Tap(*closed));
        EXPECT_TRUE(family.tabHeirloom.Flag("selected"));
        EXPECT_EQ(test::ReadMessages(game.Player()), 1) << "the closed word";
    }
    EXPECT_FALSE(game.Game()->houseCtrl->IsShown());
    ASSERT_TRUE(game.Tap(family.btnClose));

    // A bought event comes at once, and its answer is a point of luck.
    ASSERT_TRUE(game.Tap(drama.btnSeason2));
    ASSERT_TRUE(game.Tap(s2.btnBuy));
    EXPECT_LE(Hero().money, 100000 - 2000);
    ASSERT_TRUE(game.Game()->dailyEventCtrl->dailyEventShow.IsShown());
    test::ReadMessages(game.Player());
    ASSERT_TRUE(game.Tap(s2.btnClose));
    EXPECT_EQ(s2.sumLuckAll, 1);
    EXPECT_EQ(s2.sumCurYearLuck, 1);

    // Each year brings its event; the year turn makes the year's luck next year's bonus.
    test::NextYear(game.Player());
    EXPECT_EQ(s2.mul_lastYear, s2.GetCurExMul(1) / 100);
    EXPECT_GE(s2.sumLuckAll, 2);
    test::PlayYearsTo(game, 20);
    EXPECT_GE(s2.sumLuckAll, 21);
    ASSERT_TRUE(game.Tap(game.Game()->btnNextYear));
    // S2 is offered the five more years as a normal life is.
    const double points = PlayerPrfsTools::PlayData().talentPoint;
    test::RetireAtTheOffer(game);

    // Leaving the life frees its scene, the scenario's panel with it.
    EXPECT_EQ(PlayerPrfsTools::PlayData().dramaBestRecord_s2, s2.sumLuckAll);
    EXPECT_GT(PlayerPrfsTools::PlayData().talentPoint, points);
    test::LeaveScenario(game);
    ExpectNormalLife(game);
    test::ExpectNoFailures(game);
}

TEST(ScenarioS3, AFortuneToSpendInAClosedEconomy) {
    GameFixture game({.seed = 7, .save = test::ScenarioPlayer(), .start = test::Day(3)});
    test::StartTodaysScenario(game);
    events::DramaCtrl& drama = Drama(game);
    EXPECT_EQ(RunState().year, 5);
    EXPECT_EQ(Hero().year_Max, 25);
    EXPECT_EQ(Hero().GetReputation(), 2000);
    EXPECT_EQ(drama.dramaSeason_S3.mulGood, 100);
    EXPECT_FALSE(RunState().tag_warm);
    EXPECT_TRUE(drama.tag_s3_banArmy && drama.tag_s3_banSealSalina && drama.tag_s3_banMood);
    // The system bar's industry and family tabs are closed: a tap gives the closed word and no switch.
    auto& bar = static_cast<core::NormalLifeTabs&>(*game.Game()->m_systemController);
    EXPECT_EQ(bar.curTab, &bar.tabMarket);
    for (TabBase_Normal* closed :
         {static_cast<TabBase_Normal*>(&bar.tabCompany), static_cast<TabBase_Normal*>(&bar.tabFere)}) {
        ASSERT_TRUE(game.Tap(*closed));
        EXPECT_EQ(bar.curTab, &bar.tabMarket);
        EXPECT_EQ(test::ReadMessages(game.Player()), 1);
    }
    // A mine bought and sealed is kept, to be bought back dear; an unowned mine offers no buy-back.
    core::GameCtrl& hub = *game.Game();
    hub.SwitchSysBtn();
    hub.bbc_Ctrl->ShowObj(core::BBCState::Mine);
    events::BBC_SalinaCtrl& page = hub.bbc_Ctrl->m_SalinaCtrl;
    events::Salina_Detail& detail = page.salina_Detail;
    events::BBC_Salina& sealed = *page.GetList()[0];
    events::BBC_Salina& other = *page.GetList()[1];
    ASSERT_TRUE(game.Tap(sealed));
    ASSERT_TRUE(game.Tap(detail.buy_Obj));
    ASSERT_TRUE(game.Tap(page.m_Deal.buyButton));
    test::ReadMessages(game.Player());
    EXPECT_FALSE(detail.sale_Obj.IsShown());
    sealed.GetData().m_state = events::SalinaStats::close;
    ASSERT_TRUE(game.Tap(sealed));
    EXPECT_TRUE(detail.buy_Obj_drama_s3.IsShown());
    ASSERT_TRUE(game.Tap(other));
    EXPECT_TRUE(detail.buy_Obj.IsShown());
    EXPECT_FALSE(detail.buy_Obj_drama_s3.IsShown());
    hub.bbc_Ctrl->HideObj();

    // The mood does not move, and no yearly event comes.
    const int mood = Hero().mood;
    Hero().ChangeMood(-40);
    EXPECT_EQ(Hero().mood, mood);
    test::PlayYearsTo(game, 25);
    EXPECT_EQ(Hero().mood, mood);
    ASSERT_TRUE(game.Tap(game.Game()->btnNextYear));
    const double best = PlayerPrfsTools::PlayData().dramaBestRecord_s3_1;
    test::RetireAtTheOffer(game);

    // The smaller fortune is the better one.
    EXPECT_EQ(PlayerPrfsTools::PlayData().dramaBestRecord_s3_1, Hero().GetTotalMoney());
    EXPECT_LE(Hero().GetTotalMoney(), best);
    test::LeaveScenario(game);
    ExpectNormalLife(game);
    test::ExpectNoFailures(game);
}

TEST(ScenarioS4, WeatherDrivesThePricesAndThePriceLimitEndsTheLife) {
    GameFixture game({.seed = 3, .save = test::ScenarioPlayer(), .start = test::Day(4)});
    test::StartTodaysScenario(game);
    events::DramaCtrl& drama = Drama(game);
    events::DramaSeason_S4& s4 = drama.dramaSeason_S4;
    EXPECT_EQ(RunState().year, 10);
    EXPECT_EQ(Hero().money, 0);
    ASSERT_NE(s4.curEvent, nullptr);
    EXPECT_TRUE(s4.curEvent->tag_root);
    // The warehouse is full of charcoal: hoarded from the first year turn on.
    test::NextYear(game.Player());
    EXPECT_EQ(s4.stockpileGoodID, 1009);
    EXPECT_GT(*events::neighbours::GoodPriceFactor(1009), 1);
    // The summary's turn shows the weather instead.
    ASSERT_TRUE(game.Tap(game.Game()->btnNextYear));
    EXPECT_TRUE(s4.dramaGameMsgTab_S4.IsShown());
    test::ReadMessages(game.Player());

    // At the price limit the purchase is refused with a warning; buying on ends the life unpaid.
    s4.dramaBuyGoodWarning_S4.Show();
    ASSERT_TRUE(game.Tap(s4.dramaBuyGoodWarning_S4.btnCancel));
    EXPECT_FALSE(s4.tag_resultPriceOverLimit);
    s4.dramaBuyGoodWarning_S4.Show();
    const double points = PlayerPrfsTools::PlayData().talentPoint;
    ASSERT_TRUE(game.Tap(s4.dramaBuyGoodWarning_S4.btnBuy));
    EXPECT_TRUE(s4.tag_resultPriceOverLimit);
    EXPECT_EQ(test::LeaveScenario(game), events::Tx("tx_code_dramaResultTx_3_S4"));
    EXPECT_EQ(PlayerPrfsTools::PlayData().talentPoint, points);
    EXPECT_EQ(PlayerPrfsTools::PlayData().dramaBestRecord_s4, 0);
    ExpectNormalLife(game);
    test::ExpectNoFailures(game);
}

TEST(ScenarioLeftEarly, TheGameMenuEndsTheLifeUnpaid) {
    GameFixture game({.seed = 9, .save = test::ScenarioPlayer(), .start = test::Day(2)});
    test::StartTodaysScenario(game);
    const double points = PlayerPrfsTools::PlayData().talentPoint;
    const double best = PlayerPrfsTools::PlayData().dramaBestRecord_s2;
    const std::string leaveEarly =
        events::Tx(events::DramaSeasonDataDBModel::Instance().GetSeason(events::Drama_Season::S2)->leaveEarlyTx);
    ASSERT_TRUE(game.Tap(game.Game()->btnMenu));
    ASSERT_TRUE(game.Tap(test::LifeScene().menu.btnRetire));
    EXPECT_EQ(test::LeaveScenario(game), leaveEarly);
    EXPECT_EQ(PlayerPrfsTools::PlayData().talentPoint, points);
    EXPECT_EQ(PlayerPrfsTools::PlayData().dramaBestRecord_s2, best);
    test::ExpectNoFailures(game);
}

}  // namespace
