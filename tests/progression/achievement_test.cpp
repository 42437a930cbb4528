// Achievements: the in-life one-shots, the life's badge counters and the career tiers.
#include <gtest/gtest.h>

#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "progression/achievement/achievement_ctrl.h"
#include "progression/achievement/achievement_data.h"
#include "progression/links/links.h"
#include "progression/mission/daily_mission_state.h"
#include "progression_fixture.h"

namespace {

using progression::AchievementCtrl;
using progression::DailyMissionState;

// The order here must match the order of the values in Row, ten in each, or values would land
// under the wrong column.
const std::vector<std::string> kColumns{"ID",       "markID",          "name",  "logic", "tag_showLogic",
                                        "iconPath", "tag_singleRound", "value", "award", "grade"};

// Builds one table row as texts. The defaults describe a single-life achievement of grade 1 with
// no award; career rows pass false for single.
std::vector<std::string> Row(int id, double value, bool single = true, int grade = 1, double award = 0) {
    return {std::to_string(id),
            std::to_string(id),
            "n" + std::to_string(id),
            "l",
            "yes",
            "i",
            single ? "yes" : "no",
            engine::FormatDouble(value),
            engine::FormatDouble(award),
            std::to_string(grade)};
}

class AchievementTest : public test::ProgressionTest {
protected:
    // The order matters: the table must be written before Init reads it, and the save must be
    // loaded so that Init can give each row its entry there.
    void Load(const test::Table& rows) {
        WriteTable("Achievement/AchievementData", kColumns, rows);
        PlayerPrfsTools::GetUserData();
        progression::AchievementDataDBModel::Instance().Init();
    }
    // Follows the found pointer without a check, so the id must be among the rows the test has
    // loaded.
    AchievementSave& SaveOf(int id) { return *progression::FindAchievementSave(id); }
    core::GameDataController& Run() { return progression::links::Run(); }
    core::Player& Hero() { return progression::links::Hero(); }
};

TEST_F(AchievementTest, EveryRowGetsASaveAndADamagedSaveIsPadded) {
    PlayerPrfsTools::GetUserData();
    // Every list is damaged in another way: one too short, one empty, a number out of range, and a
    // mission id that no row has.
    Save().achievementLevel.isFinishedAchievements.resize(3);
    Save().dailyMissionData.values.clear();
    Save().achievementLevel.honor = 9;
    Save().dailyMissionData.ID_MissionList = {1002, 4711};
    Load({Row(1002, 1), Row(2001, 100, false)});
    EXPECT_EQ(Save().achievementSaveList.listACMSave.size(), 2u);
    // Badges are indexed by id minus 1000, so 51 entries reach from 0 up to badge 1050.
    EXPECT_EQ(Save().achievementLevel.isFinishedAchievements.size(), 51u);
    EXPECT_EQ(Save().dailyMissionData.values.size(), 51u);
    // The 9 is brought down to 5, and in the next check the unknown mission 4711 is dropped while
    // 1002 stays.
    EXPECT_EQ(Save().achievementLevel.honor, 5);
    EXPECT_EQ(Save().dailyMissionData.ID_MissionList, std::vector<std::int32_t>{1002});
}

TEST_F(AchievementTest, TheSecondSpouseReachesOnceALifeAndCountsOverLives) {
    Load({Row(1002, 2)});
    Hero().listFere.resize(1);
    AchievementCtrl::Instance().Achievement1002();
    EXPECT_FALSE(SaveOf(1002).tag_get);
    Hero().listFere.resize(2);
    AchievementCtrl::Instance().Achievement1002();
    Hero().listFere.resize(3);
    AchievementCtrl::Instance().Achievement1002();
    // Two spouses reach the target of 2. The third call also meets it but adds nothing, because
    // the achievement was disarmed for this life.
    EXPECT_EQ(SaveOf(1002).count, 1);
    // The next life is armed again.
    Run().tag_acm1002 = true;
    AchievementCtrl::Instance().Achievement1002();
    EXPECT_EQ(SaveOf(1002).count, 2);
}

struct LateCase {
    const char* name;
    int firstRichAge;
    // Whether 1006 was already reached earlier in the same life, which rules out 1007.
    bool reached1006;
    bool expect1007;
};

class LateFortuneTest : public AchievementTest, public ::testing::WithParamInterface<LateCase> {};

TEST_P(LateFortuneTest, ALateFortuneIsTheOneFirstReachedFromFiftyFive) {
    const auto& param = GetParam();
    Load({Row(1006, 1e6), Row(1007, 1e6)});
    Hero().money = 0;
    // The check runs every year because the outcome depends on earlier years: a fortune made at 54
    // is still held at 55 and yet must not count.
    for (int age = 20; age <= 60; ++age) {
        Run().year = age;
        if (age == param.firstRichAge) Hero().money = 2e6;
        // False marks 1006 as reached, at 24 and so long before the money arrives at 55.
        if (param.reached1006 && age == 24) Run().tag_acm1006 = false;
        // Keeps 1006 armed in the other cases, so that only the age of the fortune decides them.
        if (!param.reached1006) Run().tag_acm1006 = true;
        AchievementCtrl::Instance().Achievement1007();
    }
    EXPECT_EQ(SaveOf(1007).tag_get, param.expect1007);
}

// The first two cases sit on both sides of the age limit, and the third differs from the second
// only in 1006. The names become part of the test names, where gtest wants them unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Ages, LateFortuneTest,
                         ::testing::Values(LateCase{"At54", 54, false, false}, LateCase{"At55", 55, false, true},
                                           LateCase{"At55After1006", 55, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AchievementTest, AloneAtTheRetirementAgeReachesAlonePeace) {
    Load({Row(1005, 1)});
    // One year short of the limit must not be enough; between the two calls only the age changes.
    Run().year = Hero().year_Max - 1;
    AchievementCtrl::Instance().Achievement1005();
    EXPECT_FALSE(SaveOf(1005).tag_get);
    Run().year = Hero().year_Max;
    AchievementCtrl::Instance().Achievement1005();
    EXPECT_TRUE(SaveOf(1005).tag_get);
}

TEST_F(AchievementTest, AProfitableSaleCountsTheBadgeOfItsGoodsAndPopsItOnce) {
    Load({Row(1036, 5)});
    auto& state = DailyMissionState::Instance();
    // Goods 1005 map to badge 1036, which is counted at index 36. Three of the five needed leave
    // it open.
    state.JudgeFinishedAchievement(DailyMissionState::GetIDOfGoodsID(1005), 3, true);
    EXPECT_EQ(state.values_Achievement[36], 3);
    EXPECT_FALSE(Save().achievementLevel.isFinishedAchievements[36]);
    // 3 + 3 = 6 passes the target of 5, so the badge is finished and its counter goes back to 0.
    state.JudgeFinishedAchievement(1036, 3, true);
    EXPECT_TRUE(Save().achievementLevel.isFinishedAchievements[36]);
    EXPECT_TRUE(state.isShowAchievement[36]);
    EXPECT_EQ(state.values_Achievement[36], 0);
    // Nine would be enough on its own, but a finished badge takes no further counts.
    state.JudgeFinishedAchievement(1036, 9, true);
    EXPECT_EQ(state.values_Achievement[36], 0);
    // The start of a new life clears the mark that the badge was shown.
    state.InitValueInGame();
    EXPECT_FALSE(state.isShowAchievement[36]);
}

TEST_F(AchievementTest, CareerTiersAreFlaggedOnceEach) {
    Load({Row(2001, 100, false), Row(2002, 200, false), Row(2003, 400, false), Row(2004, 800, false)});
    auto& ctrl = AchievementCtrl::Instance();
    // Each tier is checked against the same total of 400: 100, 200 and exactly 400 are reached,
    // 800 is not.
    for (int id = 2001; id <= 2004; ++id) ctrl.AchievementOverallAsc(id, 400);
    EXPECT_TRUE(SaveOf(2001).tag_get && SaveOf(2002).tag_get && SaveOf(2003).tag_get);
    EXPECT_FALSE(SaveOf(2004).tag_get);
    EXPECT_TRUE(progression::links::Flags().achieve_Achievement);
    // After the restart no total is reported, so a set flag can only come from the save.
    Restart();
    Load({Row(2001, 100, false), Row(2002, 200, false), Row(2003, 400, false), Row(2004, 800, false)});
    EXPECT_TRUE(SaveOf(2003).tag_get);
}

TEST_F(AchievementTest, IndustryAndGoodsMissionsMapBothWays) {
    auto& state = DailyMissionState::Instance();
    // Each of the twelve industries is mapped to its mission and back, and must come out
    // unchanged.
    for (int industry = 1001; industry <= 1012; ++industry)
        EXPECT_EQ(state.GetIndustryID(DailyMissionState::GetIDOfIndustry(industry), true), industry);
    // An industry outside the range falls back to the first mission.
    EXPECT_EQ(DailyMissionState::GetIDOfIndustry(999), 1001);
    // Goods missions start at 1032, which stands for goods 1001; the id just below gives 0 for no
    // goods.
    EXPECT_EQ(state.GetGoodsID(1032, true), 1001);
    EXPECT_EQ(state.GetGoodsID(1031, true), 0);
}

}  // namespace
