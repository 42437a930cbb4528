// The scoring of a finished life: its rules on their own, and a life scored once, however it ends,
// into a save that survives a restart.
#include <gtest/gtest.h>

#include "core/ending/life_score.h"
#include "core/hero/player.h"
#include "foundation/save/local_self_json_data.h"
#include "foundation/save/player_prfs_tools.h"
#include "support/game_fixture.h"
#include "support/life_script.h"

namespace {

using core::LifeFigures;
using test::GameFixture;

std::vector<core::OverTalentPData> Rows(std::initializer_list<std::pair<double, std::int64_t>> rows) {
    std::vector<core::OverTalentPData> table;
    int id = 0;
    for (const auto& [threshold, points] : rows) {
        core::OverTalentPData row;
        row.ID = ++id;
        row.judgeValue = threshold;
        row.point = points;
        table.push_back(row);
    }
    return table;
}

const auto kTable = Rows({{0, 5}, {1e6, 150}, {1e7, 320}});

TEST(LifeScore, PointsComeFromTheLastRowReached) {
    struct Case {
        double assets;
        double rate;
        std::int32_t points;
    };
    for (const auto& c : {Case{5e5, 1, 5}, Case{1e6, 1, 150}, Case{3e9, 1, 320}, Case{1e6, 1.5, 225}}) {
        EXPECT_EQ(core::SciencePoint(kTable, c.assets, c.rate), c.points) << c.assets << " at rate " << c.rate;
    }
    // Below every row a life still earns one point, which the talent rate does not change.
    EXPECT_EQ(core::SciencePoint(Rows({{1e6, 150}}), 10, 2), 1);
}

TEST(LifeScore, TheHeirloomBonusRoundsHalvesToEven) {
    LifeFigures life;
    life.adjGetTalentPointUp = 50;
    EXPECT_EQ(core::AwardedPoints(3, life), 4);  // 4.5
    EXPECT_EQ(core::AwardedPoints(5, life), 8);  // 7.5
    life.rankedTalentMul = 1.5f;
    EXPECT_EQ(core::AwardedPoints(3, life), 7);  // 1.5 x 4.5 = 6.75
}

TEST(LifeScore, TheAverageOfLives) {
    LocalSelfJsonData save;
    LifeFigures life;
    life.totalMoney = 123456.6;
    core::UpdateLocalSelfData(save, kTable, life);
    EXPECT_EQ(save.allRound, 1);
    EXPECT_EQ(save.retireMoneyAvg, 123457);
    // A life poor enough to take the average below nothing leaves it where it was.
    save.retireMoneyAvg = 10;
    life.totalMoney = -1e6;
    core::UpdateLocalSelfData(save, kTable, life);
    EXPECT_EQ(save.retireMoneyAvg, 10);
    // A step too large for a whole number is skipped.
    life.totalMoney = 1e300;
    core::UpdateLocalSelfData(save, kTable, life);
    EXPECT_EQ(save.retireMoneyAvg, 10);
    EXPECT_EQ(save.allRound, 3);
}

TEST(LifeScore, CountersOfWealthAndFame) {
    struct Case {
        double assets;
        int reputation;
        int LocalSelfJsonData::*wealth;
        int LocalSelfJsonData::*fame;
    };
    const Case cases[] = {
        {1e7, 60, &LocalSelfJsonData::multimillionaireTime, &LocalSelfJsonData::wellKnownTime},
        {9999999, 1000, &LocalSelfJsonData::millionaireTime, &LocalSelfJsonData::unknownTime},
        {1e8, 1, &LocalSelfJsonData::oneHundredMillion, &LocalSelfJsonData::LegendsTime},
        {1e6, 500, &LocalSelfJsonData::millionaireTime, &LocalSelfJsonData::littleFameTime},
    };
    for (const auto& c : cases) {
        LocalSelfJsonData save;
        core::AddFamilyData(save, c.assets, c.reputation);
        EXPECT_EQ(save.*c.wealth, 1) << c.assets;
        EXPECT_EQ(save.*c.fame, 1) << c.reputation;
        EXPECT_EQ(save.millionaireTime + save.multimillionaireTime + save.oneHundredMillion, 1);
        EXPECT_EQ(save.unknownTime + save.littleFameTime + save.wellKnownTime + save.LegendsTime, 1);
    }
    LocalSelfJsonData poor;
    core::AddFamilyData(poor, 999999, 0);
    EXPECT_EQ(poor, LocalSelfJsonData{});
}

// A life reaches the end screen once, however many of its ways the player taps, and what it scored
// is still there after the game is closed and started again.
TEST(LifeScore, ALifeIsScoredOnceAndTheScoreSurvivesARestart) {
    GameFixture game({.save = GameFixture::NamedPlayer()});
    test::StartLife(game.Player());
    core::Player::Instance().money = 2'000'000;
    core::Player::Instance().ChangeReputation(80);
    auto& scene = test::LifeScene();
    ASSERT_TRUE(game.Tap(game.Game()->btnMenu));
    ASSERT_TRUE(game.Tap(scene.menu.btnRetire));
    ASSERT_TRUE(game.Tap(scene.menu.retire_obj.btnOk));
    EXPECT_FALSE(scene.menu.retire_obj.IsShown());
    // Every other way to end this life once more.
    game.Game()->AheadRetired();
    game.Game()->GameOver();
    scene.ensure.Ensure_OK();
    const auto& save = PlayerPrfsTools::PlayData();
    EXPECT_EQ(save.allRound, 1);
    EXPECT_EQ(save.millionaireTime, 1);
    EXPECT_EQ(save.wellKnownTime, 1);
    EXPECT_EQ(save.historicHighMoney, 2'000'000);
    EXPECT_EQ(save.talentPoint, 180 + 150);
    EXPECT_EQ(save.cumulationReputation, 80);
    test::ExpectNoFailures(game);

    // Closed at once: the save that is still waiting to be written is finished on the way out.
    game.Restart();
    ASSERT_TRUE(game.WaitForMenu());
    const auto& restored = PlayerPrfsTools::PlayData();
    EXPECT_EQ(restored.allRound, 1);
    EXPECT_EQ(restored.millionaireTime, 1);
    EXPECT_EQ(restored.talentPoint, 180 + 150);
    EXPECT_EQ(restored.retireMoneyAvg, 2'000'000);
    test::ExpectNoFailures(game);
}

}  // namespace
