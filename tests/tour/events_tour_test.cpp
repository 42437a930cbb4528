// The life events: each scenario from the picker through its introduction to its panels, on the day it
// runs, and every panel of the side activities.
#include <QSize>
#include <functional>

#include "core/boot.h"
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/menu/main_ctrl.h"
#include "core/menu/main_loading.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/scenes/game_scene.h"
#include "core/scenes/scene_loading_ctrl.h"
#include "events/army/army_ctrl.h"
#include "events/poetry/poetry_ctrl.h"
#include "events/salt_mines/bbc_controller.h"
#include "events/scenarios/drama_ctrl.h"
#include "events/scenarios/drama_show_main.h"
#include "events/yearly_event/challenge_ctrl.h"
#include "events/yearly_event/daily_event_ctrl.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/local_self_json_data.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/save/save_text.h"
#include "online/ranklist/drama_ranklist_ctrl.h"
#include "progression/achievement/achievement_show.h"
#include "support/events_popups.h"
#include "support/life_script.h"
#include "support/shifted_clock.h"
#include "support/window_fixture.h"
#include "tour/tour.h"

namespace tour {
namespace {

// Adds two helpers to the tour's fixture. ReadMessages clears whatever the game has put in front
// of the panels, so the tests call it after steps that may bring messages; a tap meant for a panel
// could otherwise meet a message box.
class EventsTour : public TourTest {
protected:
    /// The scenario's picker, its introduction and its own panels.
    void Scenario(int season);

    /// Closes the life's messages one by one, as a player reading them would.
    void ReadMessages() {
        // The limit of 40 keeps a message that will not close from holding the test for ever. The
        // wait comes before each look, giving the next message time to appear after the last was
        // closed.
        for (int i = 0; i < 40; ++i) {
            driver->Wait(0.3);
            auto& hints = Life().hints;
            // Picks one button a round. If several of the three boxes are open, the last in the
            // list wins; the other windows are considered only when none of these boxes is open.
            engine::Button* close = nullptr;
            for (core::MessageBox* box : {&hints.hint_UI, &hints.hint_UI_Left, &hints.objGoodsMsg})
                if (box->IsOpen()) close = &box->btnClose;
            if (!close && Life().summary.IsShown()) close = &Life().summary.btnClose;
            if (!close && Life().talentPoints.IsShown()) close = &Life().talentPoints.objBtn_GetAtOnce;
            if (!close && hints.achievementHint && hints.achievementHint->IsShown())
                close = &hints.achievementHint->btnClose;
            // This tip closes by its wait button while that is shown, and by its background
            // otherwise.
            if (!close && hints.m_BBCTip && hints.m_BBCTip->IsShown())
                close = hints.m_BBCTip->wait_btn.IsShown() ? &hints.m_BBCTip->wait_btn : &hints.m_BBCTip->bg_btn;
            // A round that finds nothing open ends the reading. The army's fight result is not
            // among the windows looked for, so it stays up for the test that waits for it.
            if (!close) return;
            EXPECT_TRUE(driver->Tap(*close)) << close->Path();
        }
    }
};

/// One scenario runs each day of the week, the first on Mondays; March 2027 begins on a Monday.
TEST_P(EventsTour, EachScenarioOnItsDay) {
    // A fatal assertion inside Scenario returns from Scenario alone, so the loop has to ask before
    // going on. Season 1 is Monday, season 4 Thursday.
    for (int season = 1; season <= 4 && !HasFatalFailure(); ++season) Scenario(season);
}

// Boots anew for the given season, so one scenario leaves nothing to the next. The way in and the
// closing talent points are common to all four; the switch holds the panels that differ. A branch
// has to close what it opened, since the shared steps after it tap the same screen.
void EventsTour::Scenario(int season) {
    Boot(SeasonedPlayer(), season);
    // Checked before the menu is used, because a failed boot may leave no menu to point to.
    ASSERT_FALSE(HasFatalFailure());
    auto* menu = core::MainCtrl::instance.get();
    Tap(menu->btnDrama);
    events::DramaShow_Main& picker = *menu->dramaShow_Main;
    Look("picker_s" + std::to_string(season), picker);
    Tap(picker.btnStart);
    // The life's scene comes up some time after the tap, so the instance is tested before its
    // introduction is. Hub() is used only after this has succeeded.
    ASSERT_TRUE(WaitFor(
        [] { return core::GameCtrl::instance && core::GameCtrl::instance->objDramaIntrodution.IsShown(); }, 30));
    events::DramaCtrl& drama = *Hub().dramaCtrl;
    Look("introduction_s" + std::to_string(season), Hub().objDramaIntrodution);
    Tap(*drama.btnCloseIntroduction);
    // Messages waiting behind the introduction are cleared, so that the picture shows the life
    // itself.
    ReadMessages();
    Look("life_s" + std::to_string(season), drama);

    switch (season) {
        case 1:
            Tap(drama.btnSeason1);
            Look("refine", drama.dramaSeason_S1.objPanel);
            Tap(drama.dramaSeason_S1.btnRefine);
            ReadMessages();
            Tap(drama.dramaSeason_S1.btnClose);
            break;
        case 2:
            Tap(drama.btnSeason2);
            Look("luck", drama.dramaSeason_S2.objPanel);
            Tap(drama.dramaSeason_S2.btnClose);
            break;
        case 3:
            Tap(drama.btnSeason3);
            Look("rule_tip", drama.dramaTip);
            // The tip leads to the season's rank list, since the season has no panel of its own.
            Tap(drama.dramaTip.btnRanklist);
            Look("ranklist_s3", Hub().dramaRanklistCtrl->window);
            // The list was opened from the tip and is closed first, which leaves the tip's own
            // button free to tap.
            Tap(Hub().dramaRanklistCtrl->dramaRanklistNoReward.btnClose);
            Tap(drama.dramaTip.btnClose);
            break;
        case 4: {
            // The first year's weather opens by itself; the button opens it again.
            auto& weather = drama.dramaSeason_S4.dramaGameMsgTab_S4;
            ASSERT_TRUE(weather.IsShown());
            Look("weather", weather);
            Tap(weather.btnClose);
            ReadMessages();
            Tap(drama.btnSeason4);
            ASSERT_TRUE(weather.IsShown());
            Tap(weather.btnTip);
            Look("rule_tip_s4", drama.dramaTip);
            Tap(drama.dramaTip.btnClose);
            Tap(weather.btnClose);
            ReadMessages();
            // Shown directly, without playing the life to the point where the game would give the
            // warning.
            drama.dramaSeason_S4.dramaBuyGoodWarning_S4.Show();
            Look("price_warning", drama.dramaSeason_S4.dramaBuyGoodWarning_S4);
            Tap(drama.dramaSeason_S4.dramaBuyGoodWarning_S4.btnCancel);
            break;
        }
        default: break;
    }
    // Also opened by hand, with a sample figure, so the picture does not depend on how the life
    // has gone.
    drama.hintForScienceTreePoint_Drama.SetMsg("120");
    Look("talent_points_s" + std::to_string(season), drama.hintForScienceTreePoint_Drama);
    Tap(drama.hintForScienceTreePoint_Drama.objBtn_Close);
}

// Walks one life through the yearly event, business, war, poetry and the final challenge. They
// share the same life and money, so a section has to close its panels and messages before the next
// begins.
TEST_P(EventsTour, EveryPanelOfTheSideActivities) {
    Boot(SeasonedPlayer());
    ASSERT_FALSE(HasFatalFailure());
    StartLife();
    ASSERT_FALSE(HasFatalFailure());
    core::GameCtrl& hub = Hub();
    auto& hints = *core::GameHintCtrl::instance;
    // Set once, ahead of the mine bought and the fight paid for below, so that neither depends on
    // what the life has earned.
    core::Player::Instance().money = 5e10;

    // The yearly event: its answers, then a drawn result.
    events::DailyEventCtrl& events = *hub.dailyEventCtrl;
    // Takes the first event whose yes answer leads to a result, because the yes button is tapped
    // below and the result panel must then be showing.
    for (auto& [id, event] : events.dicDailyEventData_all) {
        if (!event->yes.tag_hasResult) continue;
        events.curData = event.get();
        events.dailyEventShow.Init(*event);
        break;
    }
    // The event was filled in by hand; this flag and the call after it bring it up through the
    // hints, as in play.
    hints.tag_ShowDailyEvent = true;
    hints.ShowHintText();
    Look("yearly_event", events.dailyEventShow);
    Tap(events.dailyEventShow.btnYes);
    ASSERT_TRUE(events.dailyEventShow.objResult.IsShown());
    Look("yearly_event_result", events.dailyEventShow);
    Tap(events.dailyEventShow.btnClose);
    ReadMessages();

    // The matchmaker as a heroine hears her: a heroine's partners are men.
    auto& partners = PlayerPrfsTools::PlayData().fereSex;
    // `partners` is a reference into the player's record, so the assignment below changes the
    // record itself. The old value is kept here and put back once the event is answered, before
    // the rest of the test goes on.
    const Sex chosen = partners;
    partners = Sex::Male;
    for (auto& [id, event] : events.dicDailyEventData_all) {
        // Found by the key of its text. The loop does not stop at a match, so if several events
        // shared the key the last would be shown.
        if (event->content_event != "tx_event_1013") continue;
        events.curData = event.get();
        events.dailyEventShow.Init(*event);
    }
    hints.tag_ShowDailyEvent = true;
    hints.ShowHintText();
    Look("yearly_event_heroine", events.dailyEventShow);
    Tap(events.dailyEventShow.btnNo);
    partners = chosen;
    ReadMessages();

    // The business panel and its salt mines.
    hub.SwitchSysBtn();
    events::BBCController& business = *hub.bbc_Ctrl;
    business.ShowObj(core::BBCState::Mine);
    events::BBC_SalinaCtrl& page = business.m_SalinaCtrl;
    Tap(*page.GetList().front());
    Look("salt_mines", business);
    Tap(page.salina_Detail.buy_Obj);
    Look("salt_mine_deal", page.m_Deal);
    Tap(page.m_Deal.buyButton);
    ReadMessages();
    Tap(*page.salina_Detail.stateButtons[2]);
    ASSERT_TRUE(page.salina_Detail.IsShown());
    Look("salt_mine_owned", business);
    // The player is rich and the purchase has gone through, so the tip about lacking money has to
    // be called up by hand.
    page.m_Tip.Init(events::TipType::NotEnoughMoney);
    Look("salt_mine_tip", page.m_Tip);
    Tap(page.m_Tip.btnClose);
    Tap(business.btnExplain);
    Look("business_explain", business.explain);
    Tap(business.explain.btnClose);
    // The guild speaks its own line, as the year turn hands it the text.
    hints.m_BBCTip->Init(Util::ToLanguageText("tx_code_openBBC"));
    Look("mysterious_person", *hints.m_BBCTip);
    // Closes the guild's tip just shown, which is one of the windows ReadMessages knows.
    ReadMessages();
    business.HideObj();

    // The war map and a fight prepared on it.
    events::ArmyCtrl& army = *hub.armyCtrl;
    army.Show();
    Look("war_map", army);
    events::ArmyArea& area = *army.listAreas.front();
    Tap(area);
    events::ArmyFightAsk& ask = army.armyFightAsk;
    Look("fight_pay", ask);
    Tap(ask.btnPay);
    Tap(ask.btnWeak);
    Look("fight_weakness", ask.armyOvercomeMsg);
    Tap(ask.armyOvercomeMsg.btnClose);
    Tap(ask.btnTypeChoose);
    Tap(ask.armyTypeChooseTab.tfContent[0]);
    Look("fight_types", ask.armyTypeChooseTab);
    Tap(ask.armyTypeChooseTab.btnOK);
    Tap(ask.listGeneralItemUI[0]->btnUnlock);
    Look("fight_roll_ask", ask.objRollGenearlAsk);
    Tap(ask.btnRollYes);
    // Gives the roll time to play out before the prepared fight is pictured.
    driver->Wait(2.5);
    Look("fight_ready", ask);
    Tap(ask.btnBattle);
    ReadMessages();
    Tap(army.armyArea_Local);
    Look("fight_records", army.armyRecordShow);
    army.Close();
    // The outcome comes with the turn of a year, so up to five years are played. The result is
    // looked for both before and after the messages are read, because closing them may be what
    // lets it appear. Another year is not started once it is up.
    for (int year = 0; year < 5 && army.FinishedFights().empty(); ++year) {
        Tap(hub.btnNextYear);
        if (hints.armyFightResultHint->IsShown()) break;
        ReadMessages();
        if (hints.armyFightResultHint->IsShown()) break;
    }
    ASSERT_TRUE(WaitFor([&] { return hints.armyFightResultHint->IsShown() || !army.FinishedFights().empty(); }));
    // The fight may be over while its result still waits behind the yearly summary. This closes
    // the summary whenever it shows, for ten rounds at most.
    if (!hints.armyFightResultHint->IsShown()) {
        for (int i = 0; i < 10 && !hints.armyFightResultHint->IsShown(); ++i) {
            auto& box = Life().summary;
            if (box.IsShown()) Tap(box.btnClose);
            driver->Wait(0.3);
        }
    }
    Look("fight_result", *hints.armyFightResultHint);
    Tap(hints.armyFightResultHint->btnClose);
    ReadMessages();

    // The poetry contest.
    events::PoetryCtrl& poetry = *hub.m_PoetryCtrl;
    poetry.Show();
    Look("poetry", poetry);
    Tap(*poetry.PoetryBtnList.front());
    Look("poetry_grade", poetry.m_PoetryHint);
    Tap(poetry.m_PoetryHint.btnChallenge);
    Look("poetry_question", poetry.m_PoetrySelectTap);
    // The question may vary, so the right answer is taken from the question itself; the award
    // pictured next depends on it.
    Tap(*poetry.m_PoetrySelectTap
             .m_PoetrySelectTap_Btn[static_cast<std::size_t>(poetry.m_PoetrySelectTap.question.rightIndex)]);
    Look("poetry_award", poetry.m_PoetryHintAward);
    Tap(poetry.m_PoetryHintAward.btnClose);
    Tap(*poetry.PoetryBtnList.back());
    Look("poetry_locked", poetry.m_PoetryHint);
    Tap(poetry.m_PoetryHint.btnClose);
    Tap(poetry.btnClose);

    // The end-of-life challenge: the offer, a duel and the result.
    hints.ShowChallengeHint();
    Look("challenge_offer", *hints.m_ChallengeHint);
    Tap(hints.m_ChallengeHint->btnOK);
    events::ChallengeCtrl& stage = *hub.challengeCtrl;
    Look("challenge_stage", stage);
    Tap(stage.Click_Begin);
    // Long enough for the duel to be under way when it is pictured.
    driver->Wait(1.5);
    Look("challenge_duel", stage);
    // Either the stage has closed or its button can be tapped again. Waiting for the button alone
    // would time out after the last round.
    ASSERT_TRUE(WaitFor([&] { return !stage.IsShown() || runtime->CanTap(stage.Click_Begin); }, 20));
    // The number of rounds is not fixed: it taps and waits until the stage closes. A round that
    // hangs fails the assertion, which also ends the loop.
    while (stage.IsShown()) {
        Tap(stage.Click_Begin);
        ASSERT_TRUE(WaitFor([&] { return !stage.IsShown() || runtime->CanTap(stage.Click_Begin); }, 20));
    }
    Look("challenge_result", *stage.m_OverHint);
    Tap(stage.m_OverHint->btnClose);
}

// Both tests run once for each window shape, and the shape's name ends the test's name. googletest
// wants such names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, EventsTour, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tour
