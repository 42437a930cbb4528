// The side activities of a normal life played by taps: the yearly event answered, a salt mine bought,
// worked, struck and sold, an army campaign fought and paid, a poem answered and the ten duels of the
// end-of-life challenge.
#include <algorithm>
#include <set>

#include "events_play.h"
#include "support/told_for_partners.h"

#include "core/hero/player.h"
#include "events/army/army_ctrl.h"
#include "events/common/events_context.h"
#include "events/poetry/poetry_ctrl.h"
#include "events/salt_mines/bbc_controller.h"
#include "events/yearly_event/challenge_ctrl.h"
#include "events/yearly_event/daily_event_ctrl.h"

namespace {

using test::GameFixture;
using test::Hero;
using test::RunState;

/// A normal life from the menu, its introduction closed and its first messages read.
void StartEventfulLife(GameFixture& game) {
    test::ReadMenuMessages(game);
    ASSERT_TRUE(game.Tap(game.Menu()->btnStart));
    ASSERT_TRUE(game.WaitForLife());
    if (game.Game()->intrduce_Obj.IsShown()) {
        ASSERT_TRUE(game.Tap(game.Game()->btnCloseIntrduce));
    }
    test::ReadMessages(game.Player());
    test::MarryTheFirstOffered(game.Player());
    test::ReadYear(game);
}

void PlayYear(GameFixture& game) {
    ASSERT_TRUE(game.Tap(game.Game()->btnNextYear)) << game.ShownModals();
    test::ReadYear(game);
}

events::DailyEventData* FindEvent(events::DailyEventCtrl& ctrl,
                                  const std::function<bool(const events::DailyEventData&)>& wanted) {
    for (auto& [id, event] : ctrl.dicDailyEventData_all)
        if (wanted(*event)) return event.get();
    return nullptr;
}

/// Puts the event on the panel and lets the message chain show it, as the year turn does after a draw.
void Offer(events::DailyEventCtrl& ctrl, events::DailyEventData& event) {
    ctrl.curData = &event;
    ctrl.dailyEventShow.Init(event);
    core::GameHintCtrl::instance->tag_ShowDailyEvent = true;
    core::GameHintCtrl::instance->ShowHintText();
}

TEST(YearlyEvent, AnswersPayEvenInDebtAndALossNeedsTheCash) {
    GameFixture game({.seed = 17, .save = test::ScenarioPlayer()});
    StartEventfulLife(game);
    events::DailyEventCtrl& ctrl = *game.Game()->dailyEventCtrl;
    events::DailyEventShow& show = ctrl.dailyEventShow;
    ASSERT_EQ(ctrl.dicDailyEventData_all.size(), 75u);

    // A hero in debt may take an answer that pays.
    events::DailyEventData* paying =
        FindEvent(ctrl, [](const auto& e) { return e.yes.money > 0 && !e.yes.tag_hasResult; });
    ASSERT_NE(paying, nullptr);
    Hero().money = -1000;
    Offer(ctrl, *paying);
    ASSERT_TRUE(show.IsShown());
    EXPECT_EQ(show.txContent_event.GetText(), events::Tx(paying->content_event));
    ASSERT_TRUE(game.Tap(show.btnYes));
    EXPECT_EQ(Hero().money, -1000 + paying->yes.money);
    EXPECT_FALSE(show.IsShown());
    test::ReadYear(game);

    // A loss the cash cannot cover is refused, and the event is used up all the same.
    events::DailyEventData* costly = FindEvent(ctrl, [](const auto& e) { return e.yes.money < 0; });
    ASSERT_NE(costly, nullptr);
    Hero().money = 0;
    Offer(ctrl, *costly);
    ASSERT_TRUE(game.Tap(show.btnYes));
    EXPECT_EQ(Hero().money, 0);
    EXPECT_FALSE(show.IsShown());
    EXPECT_EQ(test::ReadYear(game), 1);
    const auto& backup = ctrl.Pool(costly->sectionType)->backup;
    EXPECT_NE(std::ranges::find(backup, costly), backup.end());

    // An answer with a drawn result shows its result page; only that page closes the panel.
    events::DailyEventData* drawn =
        FindEvent(ctrl, [](const auto& e) { return e.yes.tag_hasResult && e.yes.money >= 0; });
    ASSERT_NE(drawn, nullptr);
    Hero().money = 1e6;
    Offer(ctrl, *drawn);
    EXPECT_FALSE(show.btnClose.IsShown());
    ASSERT_TRUE(game.Tap(show.btnYes));
    ASSERT_TRUE(show.objResult.IsShown());
    const double result = Hero().money - 1e6 - drawn->yes.money;
    EXPECT_TRUE(result == drawn->yesOne.money || result == drawn->yesTwo.money) << result;
    ASSERT_TRUE(game.Tap(show.btnClose));
    EXPECT_FALSE(show.IsShown());

    // An answer without effects leaves neither of its effect lines from the event before.
    events::DailyEventData& plain = *paying;
    plain.CRBase_Y.money = 0;
    plain.CRBase_Y.reputation = plain.CRBase_Y.mood = 0;
    plain.CRBase_Y.content_special.clear();
    Offer(ctrl, *costly);
    EXPECT_TRUE(show.txContent_yesPropertySf.IsActiveSelf());
    show.SetActive(false);
    Offer(ctrl, plain);
    EXPECT_FALSE(show.txContent_yesPropertyBt.IsActiveSelf());
    EXPECT_FALSE(show.txContent_yesPropertySf.IsActiveSelf());
    test::ExpectNoFailures(game);
}

TEST(YearlyEvent, TheMatchmakerOffersAHeroABrideAndAHeroineASuitor) {
    // Partners are of the other sex: a hero who courts men is a woman.
    for (const test::ToldForPartners c :
         {test::ToldForPartners{Sex::Female, "姑娘", "公子"}, test::ToldForPartners{Sex::Male, "公子", "姑娘"}}) {
        auto save = test::ScenarioPlayer();
        save.fereSex = c.partners;
        GameFixture game({.seed = 17, .save = save});
        StartEventfulLife(game);
        events::DailyEventCtrl& ctrl = *game.Game()->dailyEventCtrl;
        events::DailyEventShow& show = ctrl.dailyEventShow;
        events::DailyEventData* matchmaker =
            FindEvent(ctrl, [](const auto& e) { return e.content_event == "tx_event_1013"; });
        ASSERT_NE(matchmaker, nullptr);
        Offer(ctrl, *matchmaker);
        ASSERT_TRUE(show.IsShown());
        const std::string story = show.txContent_event.GetText() + show.txContent_yes.GetText();
        test::ExpectToldFor(c, story);
        test::ExpectNoFailures(game);
    }
}

TEST(YearlyEvent, TheYearTurnBringsEventsThatAPlayerAnswers) {
    GameFixture game({.seed = 23, .save = test::ScenarioPlayer()});
    StartEventfulLife(game);
    events::DailyEventCtrl& ctrl = *game.Game()->dailyEventCtrl;
    std::set<const events::DailyEventData*> shown;
    for (int year = 0; year < 30 && game.Runtime().CanTap(game.Game()->btnNextYear); ++year) {
        ctrl.curData = nullptr;
        PlayYear(game);
        if (ctrl.curData) shown.insert(ctrl.curData);
        EXPECT_FALSE(ctrl.dailyEventShow.IsShown());
    }
    // With rates of about a third, thirty years bring several events, and the player read each of them.
    EXPECT_GE(shown.size(), 5u);
    test::ExpectNoFailures(game);
}

TEST(SaltMine, BoughtWorkedStruckAndSold) {
    GameFixture game({.seed = 29, .save = test::ScenarioPlayer()});
    StartEventfulLife(game);
    test::QuietYearlyEvents();
    core::GameCtrl& hub = *game.Game();
    Hero().money = 5e10;
    // The business panel opens at 1e8 of assets; its salt-mine page shows every mine.
    hub.SwitchSysBtn();
    EXPECT_TRUE(hub.openBBC);
    events::BBCController& business = *hub.bbc_Ctrl;
    business.ShowObj(core::BBCState::Mine);
    business.Switch(core::BBCState::Mine, false);
    events::BBC_SalinaCtrl& page = business.m_SalinaCtrl;
    ASSERT_FALSE(page.GetList().empty());
    events::Salina_Detail& detail = page.salina_Detail;

    // Bought through the detail and the deal dialog, at its value, and worked at the top speed until a
    // risk event strikes. A mine sealed for good is lost; the next one is bought until one is shut for
    // some years, which may still be sold.
    events::BBC_Salina* struck = nullptr;
    for (events::BBC_Salina* well : page.GetList()) {
        events::SalinaData& mine = well->GetData();
        ASSERT_TRUE(game.Tap(*well));
        ASSERT_TRUE(detail.IsShown());
        ASSERT_TRUE(game.Tap(detail.buy_Obj));
        ASSERT_TRUE(page.m_Deal.IsShown());
        const double cash = Hero().money;
        const double assets = Hero().GetTotalMoney();
        ASSERT_TRUE(game.Tap(page.m_Deal.buyButton));
        EXPECT_TRUE(mine.ifhasBuy);
        EXPECT_EQ(Hero().money, cash - static_cast<double>(mine.coalMine_value));
        EXPECT_NEAR(Hero().GetTotalMoney(), assets, 1);
        test::ReadYear(game);

        ASSERT_TRUE(game.Tap(*detail.stateButtons[4]));
        EXPECT_EQ(mine.m_SalinaExploitStats, events::SalinaExploitStats::state_05);
        const std::int64_t reserves = mine.reserves_real;
        const double earned = Hero().salinaSeal;
        for (int year = 0; year < 40 && mine.m_state == events::SalinaStats::normal; ++year) {
            PlayYear(game);
            // A ban that ended within the year leaves the mine at the slowest speed: back to the top one.
            if (mine.m_state == events::SalinaStats::normal &&
                mine.m_SalinaExploitStats != events::SalinaExploitStats::state_05) {
                if (!detail.IsShown()) {
                    ASSERT_TRUE(game.Tap(*well));
                }
                ASSERT_TRUE(game.Tap(*detail.stateButtons[4]));
            }
        }
        ASSERT_NE(mine.m_state, events::SalinaStats::normal) << "no risk event in forty years at the top speed";
        ASSERT_TRUE(game.Tap(*well));
        if (mine.m_state == events::SalinaStats::banned) {
            struck = well;
            break;
        }
        EXPECT_FALSE(detail.sale_Obj.IsShown());
        // A mine that ran dry earned first; a sealed one may be struck in its first year.
        if (mine.m_state == events::SalinaStats::over) {
            EXPECT_LT(mine.reserves_real, reserves);
        }
        EXPECT_GE(Hero().salinaSeal, earned);
    }
    ASSERT_NE(struck, nullptr) << "every mine was sealed or ran dry";
    // The years worked paid salt money into the cash.
    EXPECT_GT(Hero().salinaSeal, 0);
    events::SalinaData& mine = struck->GetData();

    // Sold back at its value, shut as it is.
    ASSERT_TRUE(detail.sale_Obj.IsShown());
    ASSERT_TRUE(game.Tap(detail.sale_Obj));
    const double cash = Hero().money;
    const double value = static_cast<double>(mine.coalMine_value);
    const int owned = page.GetOwnCount();
    ASSERT_TRUE(game.Tap(page.m_Deal.saleButton));
    EXPECT_FALSE(mine.ifhasBuy);
    EXPECT_EQ(Hero().money, cash + value);
    EXPECT_EQ(page.GetOwnCount(), owned - 1);
    // Selling lifts the ban, and buying it again costs half as much more.
    EXPECT_EQ(mine.m_state, events::SalinaStats::normal);
    EXPECT_EQ(mine.PurchasePrice(false, 0), static_cast<std::int64_t>(value * events::SalinaData::kRebuyFactor));
    test::ReadYear(game);
    test::ExpectNoFailures(game);
}

TEST(ArmyCampaign, FoughtAndPaidWonOrLost) {
    GameFixture game({.seed = 31, .save = test::ScenarioPlayer()});
    StartEventfulLife(game);
    test::QuietYearlyEvents();
    core::GameCtrl& hub = *game.Game();
    events::ArmyCtrl& army = *hub.armyCtrl;
    army.Show();
    ASSERT_TRUE(army.IsShown());
    ASSERT_GE(army.listAreas.size(), 6u);
    auto cheapest = std::ranges::min_element(army.listAreas, {}, [](const auto& a) { return a->enemyData.cost; });
    events::ArmyArea& area = **cheapest;
    Hero().money = area.enemyData.cost * 3;

    ASSERT_TRUE(game.Tap(area));
    events::ArmyFightAsk& ask = army.armyFightAsk;
    ASSERT_TRUE(ask.IsShown());
    // Nothing is chosen before the cost is paid.
    EXPECT_FALSE(ask.objPart_Choose.IsShown());
    ASSERT_TRUE(game.Tap(ask.btnPay));
    EXPECT_EQ(Hero().money, area.enemyData.cost * 2);
    ASSERT_TRUE(ask.objPart_Choose.IsShown());

    // The battle wants a type and a general.
    ASSERT_TRUE(game.Tap(ask.btnBattle));
    EXPECT_EQ(area.state, events::ArmyAreaState::Waiting);
    test::ReadYear(game);

    // Two types, the weakest first, after a look at the weakness list.
    ASSERT_TRUE(game.Tap(ask.btnWeak));
    ASSERT_TRUE(ask.armyOvercomeMsg.IsShown());
    ASSERT_TRUE(game.Tap(ask.armyOvercomeMsg.btnClose));
    ASSERT_TRUE(game.Tap(ask.btnTypeChoose));
    events::ArmyTypeChooseTab& types = ask.armyTypeChooseTab;
    ASSERT_TRUE(types.IsShown());
    for (int typeID : {area.listOvercomeType[0].ID, area.listOvercomeType[1].ID}) {
        auto item = std::ranges::find_if(types.tfContent, [typeID](auto& it) { return it->armyTypeData.ID == typeID; });
        ASSERT_NE(item, types.tfContent.end());
        ASSERT_TRUE(game.Tap(**item));
    }
    ASSERT_TRUE(game.Tap(types.btnOK));
    EXPECT_EQ(area.listChooseTypeID.size(), 2u);

    // Two generals rolled, each roll confirmed; its animation plays over the slot.
    for (int slot = 0; slot < 2; ++slot) {
        ASSERT_TRUE(game.Tap(ask.listGeneralItemUI[slot]->btnUnlock)) << slot;
        ASSERT_TRUE(ask.objRollGenearlAsk.IsShown());
        ASSERT_TRUE(game.Tap(ask.btnRollYes));
        EXPECT_FALSE(ask.objRollGenearlAsk.IsShown());
        game.Wait(3);
    }
    EXPECT_EQ(area.listGeneralItemDataID.size(), 2u);

    ASSERT_TRUE(game.Tap(ask.btnBattle));
    EXPECT_FALSE(ask.IsShown());
    EXPECT_EQ(area.state, events::ArmyAreaState::Fighting);
    ASSERT_EQ(area.listFightRecord.size(), 1u);
    const events::ArmyFightRecordData& fight = *area.listFightRecord.back();
    EXPECT_GT(fight.fightAsset, 0);
    test::ReadYear(game);
    army.Close();

    // The result comes after the campaign period, and is paid won or lost.
    const double before = Hero().money;
    double paid = 0;
    auto& hints = *core::GameHintCtrl::instance;
    for (int year = 0; year <= area.enemyData.fightPeriod + 1 && army.FinishedFights().empty(); ++year) {
        const double cash = Hero().money;
        ASSERT_TRUE(game.Tap(hub.btnNextYear)) << game.ShownModals();
        if (!army.FinishedFights().empty()) {
            paid = Hero().money - cash;
        }
        test::ReadYear(game);
    }
    ASSERT_EQ(army.FinishedFights().size(), 1u);
    // The result came on the year's messages, and the player read it.
    ASSERT_NE(hints.armyFightResultHint->armyFightRecordData, nullptr);
    EXPECT_EQ(hints.armyFightResultHint->armyFightRecordData->fightAsset, fight.fightAsset);
    EXPECT_EQ(hints.armyFightResultHint->txTitle.GetText(), fight.GetFightTitleWord_Hint());
    EXPECT_FALSE(hints.armyFightResultHint->IsShown());
    EXPECT_GT(Hero().money, before);
    // The difference of two large sums carries their rounding: a coin of slack.
    EXPECT_GE(paid + 1.0, fight.fightAsset);
    EXPECT_EQ(area.state, fight.tag_win ? events::ArmyAreaState::Defeated : events::ArmyAreaState::Waiting);
    test::ExpectNoFailures(game);
}

TEST(PoetryQuiz, ARightAnswerPaysOnceAndAWrongOneOnlyCosts) {
    GameFixture game({.seed = 37, .save = test::ScenarioPlayer()});
    StartEventfulLife(game);
    test::QuietYearlyEvents();
    events::PoetryCtrl& poetry = *game.Game()->m_PoetryCtrl;
    poetry.Show();
    ASSERT_TRUE(poetry.IsShown());
    events::PoetryBtn& first = *poetry.PoetryBtnList.front();
    events::PoetryBtn& locked = *poetry.PoetryBtnList.back();
    EXPECT_TRUE(first.isCanChallenge);
    EXPECT_FALSE(locked.isCanChallenge);

    // A locked grade tells the asset level it needs.
    ASSERT_TRUE(game.Tap(locked));
    EXPECT_TRUE(poetry.m_PoetryHint.notChangllenge.IsShown());
    // The grade dialog takes the taps on the page's grades under it.
    EXPECT_FALSE(game.Runtime().CanTap(first));
    ASSERT_TRUE(game.Tap(poetry.m_PoetryHint.btnClose));

    auto ask = [&](bool right) {
        const double cash = Hero().money;
        ASSERT_TRUE(game.Tap(first));
        ASSERT_TRUE(game.Tap(poetry.m_PoetryHint.btnChallenge));
        events::PoetrySelectTap& question = poetry.m_PoetrySelectTap;
        ASSERT_TRUE(question.IsShown());
        EXPECT_EQ(Hero().money, cash - poetry.GetChallengeCost(0));
        const int rightIndex = question.question.rightIndex;
        const int tapped = right ? rightIndex : (rightIndex + 1) % events::PoetrySelectTap::kAnswers;
        // Every answer is a different text: only one can be right.
        std::vector<std::string> answers;
        for (auto& button : question.m_PoetrySelectTap_Btn) answers.push_back(button->textShow.GetText());
        std::ranges::sort(answers);
        EXPECT_EQ(std::ranges::adjacent_find(answers), answers.end());
        ASSERT_TRUE(game.Tap(*question.m_PoetrySelectTap_Btn[tapped]));
        EXPECT_FALSE(question.IsShown());
    };

    ask(false);
    EXPECT_FALSE(first.isFinishied);
    EXPECT_FALSE(poetry.m_PoetryHintAward.IsShown());
    test::ReadYear(game);

    const double cash = Hero().money;
    ask(true);
    ASSERT_TRUE(poetry.m_PoetryHintAward.IsShown());
    EXPECT_EQ(Hero().money, cash - poetry.GetChallengeCost(0) + poetry.GetAward(0));
    ASSERT_TRUE(game.Tap(poetry.m_PoetryHintAward.btnClose));
    EXPECT_TRUE(first.isFinishied);
    EXPECT_EQ(poetry.FinishedGrades(), 1);
    // A finished grade is not asked again in this life.
    EXPECT_FALSE(game.Tap(first));
    test::ExpectNoFailures(game);
}

TEST(Challenge, TenDuelsPlayedToTheirEndAndTheWinKeptAtOnce) {
    GameFixture game({.seed = 41, .save = test::ScenarioPlayer()});
    StartEventfulLife(game);
    test::QuietYearlyEvents();
    // A hero who beats every rival's highest number.
    auto& hero = Hero();
    hero.money = 1e12;
    hero.ChangeReputation(5000);
    hero.industrySeal = hero.shopSeal = hero.salinaSeal = hero.bankSeal = 1e9;
    hero.betMoney = 1e6;
    hero.entertainCount = 20;
    hero.item_MaxCount = 1000;

    // What the fortune brought is read first (an achievement of the reputation, among them).
    test::ReadMessages(game.Player());
    auto& hints = *core::GameHintCtrl::instance;
    hints.ShowChallengeHint();
    events::ChallengeHint& offer = *hints.m_ChallengeHint;
    ASSERT_TRUE(offer.IsShown());
    ASSERT_TRUE(game.Tap(offer.btnOK)) << game.ShownModals();
    events::ChallengeCtrl& stage = *game.Game()->challengeCtrl;
    ASSERT_TRUE(stage.IsShown());

    // The first tap draws the ten rivals and starts the first duel.
    ASSERT_TRUE(game.Tap(stage.Click_Begin));
    ASSERT_EQ(stage.m_ItmeList.size(), static_cast<std::size_t>(events::ChallengeCtrl::kTargets));
    // No family in this life: the family rival's number is set to what the hero has.
    for (auto& rival : stage.m_ItmeList)
        if (rival.type == "familyCount") rival.realValue = 0;
    int duels = 1;
    while (duels <= events::ChallengeCtrl::kTargets) {
        ASSERT_TRUE(game.WaitUntil([&] { return game.Runtime().CanTap(stage.Click_Begin); })) << "duel " << duels;
        ASSERT_TRUE(game.Tap(stage.Click_Begin));
        if (!stage.IsShown()) break;
        ++duels;
    }
    EXPECT_EQ(duels, events::ChallengeCtrl::kTargets);
    EXPECT_TRUE(stage.IsWinAll());
    events::ChallengeOverHint& result = *stage.m_OverHint;
    ASSERT_TRUE(result.IsShown());
    EXPECT_EQ(result.tf_Content.Size(), 10u);
    ASSERT_TRUE(game.Tap(result.btnClose));
    EXPECT_TRUE(PlayerPrfsTools::PlayData().isCompleteChallenge);

    // The win is on disk before any game over: a quit now keeps it.
    game.Restart();
    ASSERT_TRUE(game.WaitForMenu());
    EXPECT_TRUE(PlayerPrfsTools::PlayData().isCompleteChallenge);
    test::ExpectNoFailures(game);
}

TEST(Challenge, OfferedAtRetirementAndAgainAfterThinkingAgain) {
    GameFixture game({.seed = 43, .save = test::ScenarioPlayer()});
    StartEventfulLife(game);
    test::QuietYearlyEvents();
    Hero().money = 1e9;
    RunState().year = Hero().year_Max;
    auto& scene = test::LifeScene();
    events::ChallengeHint& challenge = *core::GameHintCtrl::instance->m_ChallengeHint;
    ASSERT_TRUE(game.Tap(game.Game()->btnNextYear));
    ASSERT_TRUE(scene.offer.IsShown());
    ASSERT_TRUE(game.Tap(scene.offer.btnRetireNow));
    ASSERT_TRUE(challenge.IsShown());
    ASSERT_TRUE(game.Tap(challenge.btnDecline));
    ASSERT_TRUE(scene.ensure.IsShown());
    // Thinking again leaves the challenge on offer for the next try at retiring.
    ASSERT_TRUE(game.Tap(scene.ensure.btnCancel));
    ASSERT_TRUE(game.Tap(game.Game()->btnNextYear));
    ASSERT_TRUE(scene.offer.IsShown());
    ASSERT_TRUE(game.Tap(scene.offer.btnRetireNow));
    EXPECT_TRUE(challenge.IsShown());
    test::ExpectNoFailures(game);
}

}  // namespace
