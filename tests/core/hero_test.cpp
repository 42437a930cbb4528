// The hero's mood, reputation, yearly asset rule and record lines, and what a new life resets.
#include <gtest/gtest.h>

#include "core/hero/player.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "support/game_fixture.h"
#include "support/life_script.h"

namespace {

using test::GameFixture;

// Each test gets its own game with a life already begun, since gtest builds a new fixture object
// per test. The bodies set the hero's fields directly, call one rule and read the result back.
// TearDown then checks the game for failures while it is still alive, so a test can fail there
// after its own expectations have passed.
class Hero : public ::testing::Test {
protected:
    void SetUp() override { test::StartLife(game.Player()); }
    void TearDown() override { test::ExpectNoFailures(game); }

    // Must stay declared before `hero`: members are initialised in declaration order, so the game
    // exists by the time the player instance is fetched.
    GameFixture game{{.save = GameFixture::NamedPlayer()}};
    core::Player& hero = core::Player::Instance();
};

TEST_F(Hero, MoodChangesAreScaledRoundedAndKeptInRange) {
    struct Case {
        int start;
        double adjHeirloom_1002;
        int change;
        int mood;
    };
    // The change is multiplied by 1 + adjHeirloom_1002, with the factor floored at 0: 5 at -0.5
    // gives 2.5, and -30 at -2 gives 0 rather than +30.
    const Case cases[] = {
        {50, -0.5, 5, 52},  // 2.5 goes to the even 2
        {50, -0.5, 7, 54},  // 3.5 goes to the even 4
        {50, -2, -30, 50},  // the factor never goes below nothing
        {90, 0, 30, 100},   // kept within 0 and 100
        {10, 0, -30, 0},
    };
    for (const auto& c : cases) {
        hero.mood = c.start;
        hero.adjHeirloom_1002 = c.adjHeirloom_1002;
        hero.ChangeMood(c.change);
        EXPECT_EQ(hero.mood, c.mood) << c.start << " + " << c.change << " at " << c.adjHeirloom_1002;
    }
    hero.adjHeirloom_1002 = 0;
    hero.tag_keepMood50 = true;
    hero.mood = 80;
    // Even a change of nothing pulls the mood from 80 to 50 while the flag is set.
    hero.ChangeMood(0);
    EXPECT_EQ(hero.mood, 50);
}

TEST_F(Hero, ReputationStaysWithinItsLimits) {
    hero.SetReputationToTarget(9800);
    hero.ChangeReputation(500);
    EXPECT_EQ(hero.GetReputation(), 9999);
    hero.SetReputationToTarget(0);
    hero.ChangeReputation(-20000);
    EXPECT_EQ(hero.GetReputation(), -9999);
}

TEST_F(Hero, TheAssetRuleMovesTheMoodOnlyFromAFortuneWorthIt) {
    struct Case {
        double start, end;
        int moodSum;
    };
    // Both sides need a start of at least 300,000. From 400,000 the rise must pass 1,200,000 and
    // the fall must go below about 133,333.
    const Case cases[] = {
        {400000, 1300000, 30},                        // more than tripled
        {200000, 700000, 0},                          // began below 300,000
        {400000, 100000, -30},                        // shrank below a third
        {200000, 50000, 0},    {400000, 1100000, 0},  // not quite tripled
    };
    auto& run = core::GameDataController::Instance();
    for (const auto& c : cases) {
        // Cleared for each case so that no earlier result shows in the sum.
        run.nextYearMoodSum = 0;
        hero.money = c.start;
        // The starting total has to be taken before the money changes, as the second update
        // compares against it.
        hero.UpdateLastTotalMoney();
        hero.money = c.end;
        hero.UpdateCurrentTotalMoney();
        EXPECT_EQ(run.nextYearMoodSum, c.moodSum) << c.start << " to " << c.end;
    }
}

TEST_F(Hero, ACollapseEndsAtTheSecondYearTurnAfterIt) {
    auto& hints = test::LifeScene().hints;
    hero.moodState = core::MoodState::Boom;
    hero.moodRecoverTime = hero.moodRecoverTimeDefault;
    hero.mood = 0;
    // Emptied so that the text checked next can only come from the call below.
    hints.illHintText.clear();
    hero.UpdateMoodBoomStateTime();
    EXPECT_EQ(hints.illHintText, engine::Format(Util::ToLanguageText("tx_code_illStateTip"), {"1"}));
    EXPECT_EQ(hero.moodState, core::MoodState::Boom);
    hero.UpdateMoodBoomStateTime();
    EXPECT_EQ(hints.illHintText, Util::ToLanguageText("tx_coad_illrecoveryTip"));
    EXPECT_EQ(hero.moodState, core::MoodState::Normal);
    EXPECT_EQ(hero.mood, hero.initMood);
}

TEST_F(Hero, MilestonesAreWrittenOnceEachInTheirTablesOrder) {
    core::GameDataController::Instance().year = 33;
    // Counted first, so that only lines added from here on are compared.
    const auto lines = hero.GetPlayerRecord().size();
    hero.money = 900000;
    hero.RecordByTotalMoney();
    EXPECT_EQ(hero.GetPlayerRecord().size(), lines);
    hero.money = 2e9;
    // One jump to 2e9 passes four milestones together, and the repeated call must add none again.
    hero.RecordByTotalMoney();
    hero.RecordByTotalMoney();
    const std::vector<std::string> written(hero.GetPlayerRecord().begin() + static_cast<long>(lines),
                                           hero.GetPlayerRecord().end());
    std::vector<std::string> expected;
    for (const char* key :
         {"tx_code_arriveTop3Record", "tx_code_arriveBRecord", "tx_code_arriveTRecord", "tx_code_arriveERecord"})
        expected.push_back("33" + Util::ToLanguageText(key));
    EXPECT_EQ(written, expected);
    EXPECT_EQ(hero.totalMoneyMax, 2e9);
}

// The tutorial's higher asset threshold and the reputation achievement belong to one life only.
TEST(HeroBetweenLives, TheTutorialsThresholdAndTheReputationAchievementDoNotCarryOver) {
    auto save = GameFixture::NamedPlayer();
    save.tag_FirstTimeIn = true;
    GameFixture game({.save = save});
    test::StartLife(game.Player());
    auto& hero = core::Player::Instance();
    EXPECT_EQ(hero.moodEventHighMoney, 500000);
    hero.isFinishAchievement1012 = true;
    hero.ResetData();
    EXPECT_FALSE(hero.isFinishAchievement1012);
    // Changed before Init, after which the threshold is expected to be the ordinary 300,000
    // instead of 500,000.
    PlayerPrfsTools::PlayData().tag_FirstTimeIn = false;
    hero.Init();
    EXPECT_EQ(hero.moodEventHighMoney, 300000);
    EXPECT_EQ(hero.moodEventLowMoney, 300000);
    test::ExpectNoFailures(game);
}

}  // namespace
