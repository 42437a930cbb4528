// The automatic player's eyes and hands: what counts as a broken text, and what it finds and logs on
// the live trees of a started game.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "autoplay/life_loop.h"
#include "autoplay/policy.h"
#include "autoplay/report.h"
#include "autoplay/screen.h"
#include "autoplay/session.h"
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "core/scenes/game_scene.h"
#include "engine/node.h"
#include "events/army/army_ctrl.h"
#include "events/poetry/poetry_ctrl.h"
#include "events/salt_mines/bbc_salina_ctrl.h"
#include "events/salt_mines/salina_data.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/heirloom/heirloom_entity.h"
#include "progression/talent/talent_show.h"

namespace {

TEST(AutoplayChecks, BrokenTextsAreFoundAndWordsAreNot) {
    // A placeholder is digits between closed braces, so empty braces, a letter or a missing brace
    // do not count. A non-number must stand as a word of its own: nan counts in either case, while
    // info and Nancy merely begin like one.
    struct Case {
        std::string text;
        bool placeholder, nonNumber;
    };
    const Case cases[] = {
        {"银两 {0} 两", true, false}, {"{12}", true, false},     {"{}", false, false},      {"{x}", false, false},
        {"{0", false, false},         {"资产 nan", false, true}, {"-inf 两", false, true},  {"NaN", false, true},
        {"info", false, false},       {"Nancy", false, false},   {"1.5e+06", false, false}, {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(autoplay::HasPlaceholder(c.text), c.placeholder) << c.text;
        EXPECT_EQ(autoplay::HasNonNumber(c.text), c.nonNumber) << c.text;
    }
}

TEST(AutoplayScreen, FindsWhatAPlayerCanPressAndWhatIsBrokenOnTheMenu) {
    autoplay::Session session(7, true);
    auto& runtime = session.Runtime();
    engine::Node* start = nullptr;
    // Gives the menu up to 1800 frames to appear and stops at the first one in which the button
    // can be tapped.
    for (int frame = 0; frame < 60 * 30 && !start; ++frame) {
        session.Wait(autoplay::Session::kFrame);
        start = autoplay::FindTappable(runtime, "btnStart");
    }
    ASSERT_NE(start, nullptr);
    const auto reach = autoplay::Collect(runtime);
    // Compares node addresses, so the list must hold the very node that the search by name
    // returned.
    EXPECT_NE(std::find(reach.taps.begin(), reach.taps.end(), start), reach.taps.end());
    EXPECT_EQ(autoplay::BadText(runtime), std::nullopt);

    // The caption is broken on the live node, so the check must read the tree as it stands now and
    // name the node's path.
    start->Set("caption", std::string("开始 {0}"));
    const auto bad = autoplay::BadText(runtime);
    ASSERT_TRUE(bad.has_value());
    EXPECT_NE(bad->find(start->Path()), std::string::npos) << *bad;
    // Restored so that the next check does not meet this fault again.
    start->Set("caption", std::string("开始"));

    // A name the player typed with braces in it is shown as typed, which is no unfilled placeholder.
    PlayerPrfsTools::PlayData().name = "{0}{1}";
    // The same kind of text was a fault above; it passes now because the braces belong to the
    // saved name.
    start->Set("caption", std::string("你叫{0}{1}"));
    EXPECT_EQ(autoplay::BadText(runtime), std::nullopt);
    // So is a child's name the player typed; a real placeholder beside it still counts.
    PlayerPrfsTools::PlayData().name = "沈";
    // The saved name has no braces any more, so it is the list handed to BadText that excuses this
    // text.
    start->Set("caption", std::string("长子{0}{1}"));
    EXPECT_EQ(autoplay::BadText(runtime, {"{0}{1}"}), std::nullopt);
    // With the known name {0}{1} taken out, the {0} at the front is still left and must be
    // reported.
    start->Set("caption", std::string("{0}长子{0}{1}"));
    EXPECT_NE(autoplay::BadText(runtime, {"{0}{1}"}), std::nullopt);
    start->Set("caption", std::string("开始"));

    // A tap that a player could not give is refused and logged as refused.
    autoplay::Hands hands(session);
    // A refused tap returns false and leaves its trace in the log, but it must not count as a
    // failure of the runtime.
    start->SetInteractable(false);
    EXPECT_FALSE(hands.Tap(*start));
    EXPECT_NE(hands.Last().find(start->Path() + " (refused)"), std::string::npos) << hands.Last();
    EXPECT_TRUE(runtime.Failures().empty());
}

TEST(AutoplayCareful, SpendsItsPointsAndLivesOnTradeAndIndustry) {
    autoplay::Session session(3, true);
    autoplay::Hands hands(session);
    auto policy = autoplay::MakeCareful(3);
    auto& runtime = session.Runtime();
    std::optional<autoplay::LifeFigures> figures;
    // Stays at -1 until a game exists. That marks the first step of the life and also fails the
    // check below if no life began.
    int talentsAtStart = -1;
    for (int step = 0; step < 4000 && !figures; ++step) {
        // Read anew on each step, since the game's controller does not exist while the menu is
        // shown.
        auto* game = core::GameCtrl::instance.get();
        if (game && talentsAtStart < 0) {
            // Taken once, before the policy's next step, so it counts the levels bought ahead of
            // the life. The policy is told of the start at the same moment.
            talentsAtStart = progression::TalentShow::GetTalentAllLv();
            policy->LifeStarted();
        }
        // The cast gives null in other scenes. The figures are read before the policy steps again,
        // while the game-over view is still shown.
        if (auto* scene = dynamic_cast<core::GameScene*>(runtime.Scenes().Current());
            scene && scene->gameOver.IsShown())
            figures = autoplay::ReadLifeFigures();
        // A step that reports false adds a quarter second to the usual tenth, so such a round
        // lasts 0.35 seconds.
        if (!policy->Step(hands)) session.Wait(0.25);
        session.Wait(0.1);
    }
    // Without figures the pointer-like reads below would have no value, so the test stops here and
    // shows the last taps.
    ASSERT_TRUE(figures.has_value()) << "the life did not end\n" << hands.Last();
    EXPECT_TRUE(runtime.Failures().empty());
    EXPECT_GT(talentsAtStart, 0) << "the new save's points buy talent levels before the first life";
    EXPECT_GT(figures->trade, 0);
    EXPECT_GT(figures->industries, 0) << "the life built industries and they paid";
    EXPECT_GT(figures->peakAssets, 1e6);
    EXPECT_EQ(figures->bank, 0) << "a life of a few million founds no bank";
}

TEST(AutoplayCareful, BetweenLivesWearsAnHeirloomAndThenPlaysARankedLife) {
    autoplay::Session session(5, true);
    autoplay::Hands hands(session);
    auto policy = autoplay::MakeCareful(5);
    // Both lives run in one session with one policy, so what the first life earned is there for
    // the second.
    const auto first = autoplay::PlayLife(session, hands, *policy, 4000);
    ASSERT_TRUE(first.failure.empty()) << first.failure << "\n" << hands.Last();
    EXPECT_FALSE(first.figures.ranked);
    // The first life's points open the heirlooms and the ranked ladder.
    const auto second = autoplay::PlayLife(session, hands, *policy, 4000);
    ASSERT_TRUE(second.failure.empty()) << second.failure << "\n" << hands.Last();
    // The list holds a number for each slot, with kEmpty for a bare one; a single filled slot is
    // enough.
    const auto& worn = progression::HeirloomCtrl::Instance().listEquip;
    EXPECT_TRUE(std::any_of(worn.begin(), worn.end(), [](std::int32_t slot) {
        return slot != progression::HeirloomCtrl::kEmpty;
    })) << "the day's free box was opened and what it gave is worn";
    EXPECT_TRUE(second.figures.ranked) << "once the ladder is open the second life of each turn is ranked";
    EXPECT_TRUE(session.Runtime().Failures().empty());
}

TEST(AutoplayCareful, BetweenLivesOpensAGrooveAndFeedsLesserHeirloomsToABetterOne) {
    autoplay::Session session(9, true);
    autoplay::Hands hands(session);
    auto policy = autoplay::MakeCareful(9);
    const auto first = autoplay::PlayLife(session, hands, *policy, 4000);
    ASSERT_TRUE(first.failure.empty()) << first.failure << "\n" << hands.Last();
    // Three of one common heirloom at the first star, and diamonds enough for a groove.
    auto& registry = progression::HeirloomCtrl::Instance();
    auto* pool = registry.GetRollBox(HeirloomQuality::N);
    // The pool is checked for null and for emptiness before its first entry is used below.
    ASSERT_TRUE(pool && !pool->empty());
    // Each copy is made from the same entry, so two of them can be fed to the third.
    for (int copy = 0; copy < 3; ++copy) ASSERT_NE(registry.AddHeirloomEntity(pool->front(), true), nullptr);
    auto& save = PlayerPrfsTools::PlayData();
    // Set between the two lives, so the policy finds the diamonds when it next visits the
    // heirlooms.
    save.diamond = 200;
    const auto second = autoplay::PlayLife(session, hands, *policy, 4000);
    ASSERT_TRUE(second.failure.empty()) << second.failure << "\n" << hands.Last();
    // The grooves count from 0, so index 1 is the second.
    EXPECT_EQ(save.heirloomEquipGrooveUnlockSave.listUnlock[1], 1) << "the diamonds opened the second groove";
    const auto& owned = registry.listCurHeirloom;
    // The first star reads as 0 here, so a value above 0 is a star gained.
    EXPECT_TRUE(std::any_of(owned.begin(), owned.end(), [](auto* entity) { return entity->Star() > 0; }))
        << "two heirlooms of the first star were fed to a third";
    EXPECT_TRUE(session.Runtime().Failures().empty());
}

TEST(AutoplayCareful, ARichLifeWorksSaltMinesTheArmyAFamilyAndPoetry) {
    autoplay::Session session(12, true);
    autoplay::Hands hands(session);
    auto policy = autoplay::MakeCareful(12);
    auto& runtime = session.Runtime();
    // The order matters: the controller is tested for null before its army part is read. The code
    // below uses both, so the life counts as begun only when both exist and the game has started.
    const auto inLife = [] {
        return core::GameCtrl::instance && core::Global::Instance().isGameStart && core::GameCtrl::instance->armyCtrl;
    };
    for (int step = 0; step < 2000 && !inLife(); ++step)
        if (!policy->Step(hands)) session.Wait(0.25);
    ASSERT_TRUE(inLife()) << hands.Last();
    // This test drives the policy itself instead of calling PlayLife, so it must announce the life
    // on its own.
    policy->LifeStarted();
    // Bound only after the check above has shown that the controller exists.
    auto& hub = *core::GameCtrl::instance;
    // A fortune past the bank and army's threshold, as a late life has.
    core::Player::Instance().money = 5e9;
    // The span is measured from the year in which the fortune arrives: from year 20, say, the loop
    // would run until 35.
    const int from = core::GameDataController::Instance().year;
    for (int step = 0; step < 6000 && core::GameDataController::Instance().year < from + 15; ++step) {
        if (!policy->Step(hands)) session.Wait(0.25);
        session.Wait(0.1);
    }
    // Tells a finished span from a loop that used up its 6000 steps; the checks below need the
    // full fifteen years.
    ASSERT_GE(core::GameDataController::Instance().year, from + 15) << hands.Last();
    EXPECT_TRUE(runtime.Failures().empty());

    const auto& mines = hub.bbc_salinaCtrl->m_SalinaList;
    EXPECT_TRUE(std::any_of(mines.begin(), mines.end(), [](auto* mine) { return mine->GetData().tag_buy; }))
        << "a salt mine was bought";
    // An area with at least one fight on record shows that the army was sent out.
    const auto& areas = hub.armyCtrl->listAreas;
    EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [](const auto& area) {
        return !area->listFightRecord.empty();
    })) << "the army marched";
    EXPECT_GE(core::Player::Instance().listFere.size(), 2u) << "a larger house took a second spouse";
    EXPECT_GT(hub.m_PoetryCtrl->FinishedGrades(), 0) << "a poetry grade was won";
}

}  // namespace
