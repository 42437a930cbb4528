// The side activities of a life reached as a player reaches them, by taps in the window: the business
// bar's club tab to the salt mines and a mine bought, its army tab to the war map and a campaign fought to
// its result, and the poetry quiz's button to a question answered. The years between bring the yearly
// events, which are answered as they come.
#include "core/game/game_ctrl.h"
#include "core/game/life_tabs.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/scenes/game_scene.h"
#include "events/army/army_ctrl.h"
#include "events/army/army_records.h"
#include "events/poetry/poetry_ctrl.h"
#include "events/salt_mines/bbc_controller.h"
#include "events/yearly_event/daily_event_ctrl.h"
#include "support/life_script.h"
#include "support/window_fixture.h"

namespace {

/// Enough for the dearest mine and the dearest campaign.
constexpr double kFortune = 5e10;

class EventsTapsWindowTest : public test::WindowTest {
protected:
    /// A normal life with its yearly events, the hero old enough for the business button.
    void StartLifeWithEvents() {
        BootWithHero("沈守拙", false);
        ASSERT_FALSE(HasFatalFailure());
        test::StartLife(*driver);
        ASSERT_FALSE(HasFatalFailure());
        Hub().dailyEventCtrl->tag_ignore = false;
        PlayYears(kYearsToTheBusinessButton);
    }

    /// Plays years by the next-year button, answering each yearly event that comes.
    void PlayYears(int years) {
        for (int year = 0; year < years; ++year) {
            ASSERT_TRUE(driver->Tap(Hub().btnNextYear)) << test::ShownModals();
            for (int box = 0; box < 100; ++box) {
                if (Hub().dailyEventCtrl->dailyEventShow.IsShown()) ++m_yearlyEvents;
                if (test::ReadMessages(*driver, 1) == 0 && !Hub().dailyEventCtrl->dailyEventShow.IsShown()) break;
            }
        }
    }

    core::GameCtrl& Hub() { return *core::GameCtrl::instance.get(); }
    core::BusinessLifeTabs& Business() { return static_cast<core::BusinessLifeTabs&>(*Hub().m_SysBtnCtrl->tabs_02); }
    void Tap(engine::Node& node) { ASSERT_TRUE(driver->Tap(node)) << node.Path() << " under " << test::ShownModals(); }
    void Shot(const std::string& name) {
        TakePicture("taps_" + name, 0.4);
        ExpectNoFailures();
    }

    static constexpr int kYearsToTheBusinessButton = 8;
    int m_yearlyEvents = 0;
};

TEST_F(EventsTapsWindowTest, ClubTabToASaltMineAndArmyTabToAFight) {
    StartLifeWithEvents();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(m_yearlyEvents, 0) << "the years of a life bring yearly events";
    auto& hero = core::Player::Instance();
    hero.money = kFortune;

    // The business button brings up the business bar on its club tab: the salt mines.
    Tap(Hub().objBBCBtn);
    events::BBCController& business = *Hub().bbc_Ctrl;
    ASSERT_TRUE(business.IsShown());
    EXPECT_EQ(Business().curTab, &Business().tabClub);
    Shot("salt_mines");

    events::BBC_SalinaCtrl& mines = business.m_SalinaCtrl;
    events::BBC_Salina& mine = *mines.GetList().front();
    const std::int64_t price = mine.GetData().coalMine_value;
    Tap(mine);
    Tap(mines.salina_Detail.buy_Obj);
    Tap(mines.m_Deal.buyButton);
    test::ReadMessages(*driver);
    EXPECT_TRUE(mine.GetIfhasBuy());
    EXPECT_EQ(mines.GetOwnCount(), 1);
    EXPECT_DOUBLE_EQ(hero.money, kFortune - static_cast<double>(price));
    Shot("salt_mine_bought");

    // The army tab: the war map, where a land is paid for, given a type and a general, and fought.
    Tap(Business().tabArmy);
    events::ArmyCtrl& army = *Hub().armyCtrl;
    ASSERT_TRUE(army.IsShown());
    EXPECT_FALSE(business.IsShown());
    Shot("war_map");
    events::ArmyArea& area = *army.listAreas.front();
    Tap(area);
    events::ArmyFightAsk& ask = army.armyFightAsk;
    ASSERT_TRUE(ask.IsShown());
    const double beforePaying = hero.money;
    Tap(ask.btnPay);
    EXPECT_LT(hero.money, beforePaying);
    Tap(ask.btnTypeChoose);
    Tap(ask.armyTypeChooseTab.tfContent[0]);
    Tap(ask.armyTypeChooseTab.btnOK);
    Tap(ask.listGeneralItemUI[0]->btnUnlock);
    Tap(ask.btnRollYes);
    driver->Wait(2.5);
    Tap(ask.btnBattle);
    test::ReadMessages(*driver);
    EXPECT_EQ(area.state, events::ArmyAreaState::Fighting);
    Shot("war_map_fighting");

    // The campaign's years pass with the map still up; its result comes and pays either way.
    const double beforeResult = hero.money;
    for (int year = 0; year < 5 && army.FinishedFights().empty(); ++year) PlayYears(1);
    ASSERT_EQ(army.FinishedFights().size(), 1U);
    EXPECT_NE(area.state, events::ArmyAreaState::Fighting);
    EXPECT_GT(hero.money, beforeResult - 1) << "the fight's asset is paid into cash";
}

TEST_F(EventsTapsWindowTest, PoetryButtonToAnAnsweredQuestion) {
    StartLifeWithEvents();
    ASSERT_FALSE(HasFatalFailure());
    auto& hero = core::Player::Instance();

    engine::Node* entry = test::LifeScene().Find("btnPoetry");
    ASSERT_NE(entry, nullptr);
    Tap(*entry);
    events::PoetryCtrl& poetry = *Hub().m_PoetryCtrl;
    ASSERT_TRUE(poetry.IsShown());
    Shot("poetry");

    events::PoetryBtn& first = *poetry.PoetryBtnList.front();
    const double fee = poetry.GetChallengeCost(first.m_ChallengeGrade);
    const double award = poetry.GetAward(first.m_ChallengeGrade);
    const double before = hero.money;
    Tap(first);
    Tap(poetry.m_PoetryHint.btnChallenge);
    auto& question = poetry.m_PoetrySelectTap;
    ASSERT_TRUE(question.IsShown());
    Shot("poetry_question");
    Tap(*question.m_PoetrySelectTap_Btn[static_cast<std::size_t>(question.question.rightIndex)]);
    ASSERT_TRUE(poetry.m_PoetryHintAward.IsShown());
    Tap(poetry.m_PoetryHintAward.btnClose);
    EXPECT_TRUE(first.isFinishied);
    EXPECT_DOUBLE_EQ(hero.money, before - fee + award);
    Tap(poetry.btnClose);
    EXPECT_FALSE(poetry.IsShown());
}

}  // namespace
