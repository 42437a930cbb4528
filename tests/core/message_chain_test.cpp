// The two message chains: one thing at a time, in priority order, nothing lost, and the player never
// left without something to tap.
#include <gtest/gtest.h>

#include "core/hero/player.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/scenes/main_scene.h"
#include "economy/store/store_ctrl.h"
#include "family/partners/fere_person_base.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/sound/sound_type.h"
#include "support/game_fixture.h"
#include "support/life_script.h"

namespace {

using core::HintType_GameOther;
using test::GameFixture;

class GameChain : public ::testing::Test {
protected:
    void SetUp() override { test::StartLife(game.Player()); }
    void TearDown() override { test::ExpectNoFailures(game); }

    core::GameHintCtrl& Hints() { return test::LifeScene().hints; }

    void Queue(const std::string& text) {
        Hints().ShowOtherInformEventHint(text, SoundType::PopTab, true, HintType_GameOther::Common);
    }

    /// What the chain shows, one popup at a time, until it runs empty; after every close the player
    /// has something to tap: the next popup, or the next-year button.
    std::vector<std::string> ReadAll() {
        std::vector<std::string> shown;
        auto& scene = test::LifeScene();
        for (int i = 0; i < 50; ++i) {
            engine::Button* close = nullptr;
            if (scene.summary.IsShown()) {
                shown.push_back("summary");
                close = &scene.summary.btnClose;
            }
            for (auto* box : {&Hints().hint_UI, &Hints().hint_UI_Left, &Hints().objGoodsMsg}) {
                if (close || !box->IsOpen()) continue;
                shown.push_back(box == &Hints().objGoodsMsg ? "goods news" : box->GetText());
                close = &box->btnClose;
            }
            if (!close) {
                EXPECT_TRUE(game.Runtime().CanTap(game.Game()->btnNextYear)) << test::ShownModals();
                break;
            }
            EXPECT_TRUE(game.Tap(*close)) << close->Path();
        }
        return shown;
    }

    GameFixture game{{.save = GameFixture::NamedPlayer()}};
};

TEST_F(GameChain, SourcesAreShownByPriorityAndEachInOrder) {
    auto& hints = Hints();
    Queue("info 1");
    Queue("info 2");
    hints.ShowOtherInformEventHint2("front", SoundType::PopTab, true, HintType_GameOther::Common);
    hints.ShowChildPayBackHint("payback");
    hints.ShowAchievementEventHint("achieved");
    hints.illHintText = "ill";
    hints.RecordIncome("tx_code_Salina", "", 1, "a year of salt", 5000);
    auto& hero = *hints.m_Player;
    hero.tag_ShowIncomeMsgYear = hero.tag_ShowGoodsMsgYear = true;
    hints.ShowHintText();
    EXPECT_EQ(ReadAll(), (std::vector<std::string>{"front", "summary", "goods news", "info 1", "info 2", "payback",
                                                   "ill", "achieved"}));
}

TEST_F(GameChain, AMessageQueuedWhileAnotherShowsWaitsForItsTurn) {
    auto& hints = Hints();
    Queue("first");
    hints.ShowHintText();
    ASSERT_EQ(hints.hint_UI.GetText(), "first");
    // Another feature queues a message and calls the chain while the first is still open.
    Queue("second");
    hints.ShowHintText();
    hints.ShowHintText();
    EXPECT_EQ(ReadAll(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(GameChain, APopupThatCannotOpenDoesNotStopTheChain) {
    auto& hints = Hints();
    // The daily event has no popup in this scene.
    hints.tag_ShowDailyEvent = true;
    Queue("still shown");
    hints.ShowHintText();
    EXPECT_EQ(ReadAll(), (std::vector<std::string>{"still shown"}));
}

TEST_F(GameChain, AYearWithoutRecordsGoesStraightToTheNewsAndForgetsLastYearsIncome) {
    auto& hints = Hints();
    core::GameDataController::Instance().year = 30;
    // The spouse of the life's start writes no line of the year.
    for (const auto& spouse : hints.m_Player->listFere) spouse->tag_allowShowSummary = false;
    hints.RecordIncome("tx_code_Salina", "", 1, "a good year", 80000);
    test::NextYear(game.Player());
    auto* industry = test::LifeScene().summary.dicBox.at(core::SummaryBoxType::Industry);
    EXPECT_EQ(industry->allIncome, 80000);
    EXPECT_EQ(hints.m_Player->industrySeal, 80000);
    ASSERT_TRUE(game.Tap(game.Game()->btnNextYear));
    EXPECT_FALSE(test::LifeScene().summary.IsShown());
    EXPECT_TRUE(hints.objGoodsMsg.IsOpen());
    // The doubling video reads this box: a year without industry income reports none.
    EXPECT_EQ(industry->allIncome, 0);
    EXPECT_EQ(ReadAll(), (std::vector<std::string>{"goods news"}));
}

TEST_F(GameChain, AnAchievementIsQueuedOnce) {
    Hints().ShowAchievementHint(1012);
    Hints().ShowAchievementHint(1012);
    EXPECT_EQ(Hints().achievementHintList, std::vector<int>{1012});
}

TEST(MenuChain, StaysBusyUntilACallPassesItsMessages) {
    GameFixture game({.save = GameFixture::NamedPlayer()});
    ASSERT_TRUE(game.WaitForMenu());
    auto& hints = static_cast<core::MainScene&>(*game.Runtime().Scenes().Current()).hints;
    hints.ShowMainOtherHint("one", SoundType::PopTab, true, core::HintType_MainOther::Common);
    hints.ShowMainOtherHint("two", SoundType::PopTab, true, core::HintType_MainOther::Common);
    hints.tag_showStore = true;
    hints.ShowHintText();
    EXPECT_TRUE(core::MainHintCtrl::duringShow());
    EXPECT_EQ(hints.objHint.GetText(), "one");
    ASSERT_TRUE(game.Tap(hints.objHint.btnClose));
    EXPECT_EQ(hints.objHint.GetText(), "two");
    EXPECT_TRUE(core::MainHintCtrl::duringShow());
    ASSERT_TRUE(game.Tap(hints.objHint.btnClose));
    // The store was asked for after the messages: it opens last, and closing it ends the call.
    EXPECT_FALSE(hints.objHint.IsOpen());
    auto* store = game.Menu()->storeCtrl;
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(core::MainHintCtrl::duringShow());
    ASSERT_TRUE(game.Tap(store->btnClose));
    EXPECT_FALSE(core::MainHintCtrl::duringShow());
    EXPECT_TRUE(game.Runtime().CanTap(game.Menu()->btnStart));
    test::ExpectNoFailures(game);
}

}  // namespace

namespace {

// The money rain follows the year's income as a share of the fortune; a losing year keeps the last one.
TEST(YearSummary, TheRainFollowsTheIncomesShareOfTheFortune) {
    GameFixture game({.save = GameFixture::NamedPlayer()});
    test::StartLife(game.Player());
    test::QuietSpouses();
    core::GameDataController::Instance().year = 30;
    auto& scene = test::LifeScene();
    struct Case {
        double income;
        int rain;
    };
    // The hero holds 100,000 in cash and nothing else.
    for (const auto& c : {Case{4999, 0}, Case{5000, 1}, Case{19999, 1}, Case{20000, 2}, Case{-100, 2}, Case{0, 0}}) {
        scene.hints.RecordIncome("tx_code_Salina", "", 1, "a year", c.income);
        ASSERT_TRUE(game.Tap(game.Game()->btnNextYear));
        ASSERT_TRUE(scene.summary.IsShown());
        EXPECT_EQ(scene.summary.targetPs, c.rain) << c.income;
        EXPECT_EQ(scene.summary.allIncome, c.income);
        test::ReadMessages(game.Player());
    }
    test::ExpectNoFailures(game);
}

}  // namespace
