// Daily missions: the day's draw from the two grades, progress on the shown mission only, and claiming.
#include <gtest/gtest.h>

#include <set>

#include "progression/achievement/achievement_data.h"
#include "progression/mission/daily_mission_rules.h"
#include "progression/mission/daily_mission_state.h"
#include "progression/talent/talent_ctrl.h"
#include "progression_fixture.h"

namespace {

using progression::DailyMissionRules;
using progression::DailyMissionState;

// Runs the daily mission rules against small achievement tables and checks what they leave in the
// save. A test writes its rows through Load, then either starts a day with GetMission or fills
// ID_MissionList by hand, and goes on with GetNextMission, DailyMissionExecute and Claim. The
// rules draw missions and pay rewards, the state object takes in progress, and both work on the
// one record that Dmd() returns.
const std::vector<std::string> kColumns{"ID", "markID", "tag_singleRound", "value", "grade"};

// ID and markID get the same number, so one value names a mission throughout. Its slot in values
// and isFinishedAchievements is that number less 1000: 1038 uses slot 38.
std::vector<std::string> Row(int id, int grade, double value = 1) {
    return {std::to_string(id), std::to_string(id), "yes", engine::FormatDouble(value), std::to_string(grade)};
}

class DailyMissionTest : public test::ProgressionTest {
protected:
    // The rows must be written before Init reads them. A second call after Restart brings back
    // both the save and the table.
    void Load(const test::Table& rows) {
        WriteTable("Achievement/AchievementData", kColumns, rows);
        PlayerPrfsTools::GetUserData();
        progression::AchievementDataDBModel::Instance().Init();
    }
    DailyMissionData& Dmd() { return Save().dailyMissionData; }
    DailyMissionState& State() { return DailyMissionState::Instance(); }
    DailyMissionRules rules;
};

TEST_F(DailyMissionTest, ADayDrawsTwoFirstGradeMissionsThenOneOfTheSecond) {
    // Row 1022 has grade 0 and row 1044 has grade 1, yet neither may turn up: the checks below
    // accept just 1002 to 1004, then 1020 or 1021.
    Load({Row(1002, 1), Row(1003, 1), Row(1004, 1), Row(1020, 2), Row(1021, 2), Row(1022, 0), Row(1044, 1)});
    for (int day = 0; day < 20; ++day) {
        // Clearing isInitToday makes GetMission begin a new day. It draws the first mission
        // itself, so two more calls fill the list and the third must leave it at three.
        Dmd().isInitToday = false;
        ASSERT_TRUE(rules.GetMission(Dmd()));
        rules.GetNextMission(Dmd());
        rules.GetNextMission(Dmd());
        rules.GetNextMission(Dmd());
        ASSERT_EQ(Dmd().ID_MissionList.size(), 3u);
        const std::set<int> firstTwo{Dmd().ID_MissionList[0], Dmd().ID_MissionList[1]};
        EXPECT_EQ(firstTwo.size(), 2u);
        for (int id : firstTwo) EXPECT_TRUE(id >= 1002 && id <= 1004) << id;
        EXPECT_TRUE(Dmd().ID_MissionList[2] == 1020 || Dmd().ID_MissionList[2] == 1021);
    }
}

TEST_F(DailyMissionTest, AnEmptyPoolEndsTheDayEarly) {
    Load({Row(1002, 1), Row(1020, 2)});
    rules.GetMission(Dmd());
    rules.GetNextMission(Dmd());
    // One first-grade mission: the second draw finds its pool empty.
    EXPECT_EQ(Dmd().ID_MissionList, std::vector<std::int32_t>{1002});
    Dmd().isEligibleForAward = true;
    // Once the only drawn mission is claimed, no mission is shown, so the later report for 1002
    // must not make a reward claimable again.
    DailyMissionRules::Claim(Save(), 1);
    rules.GetNextMission(Dmd());
    EXPECT_EQ(State().GetID(), DailyMissionState::kNoMission);
    State().DailyMissionExecute(1002, 1, false);
    EXPECT_FALSE(Dmd().isEligibleForAward);
}

TEST_F(DailyMissionTest, ACandidateNoLongerAvailableIsDroppedAndAnotherDrawn) {
    // 1049 asks for a summed talent level below 150, so with a fully bought tree only 1002 remains.
    Load({Row(1049, 1), Row(1002, 1)});
    rules.InitMission(Dmd());
    ASSERT_EQ(rules.temp_ID_MissionList_Grade_1.size(), 2u);
    auto& talents = progression::TalentCtrl::Instance();
    progression::TalentData full;
    full.maxLv = 150;
    full.curLevel = 150;
    talents.Add(full);
    for (int i = 0; i < 10; ++i) {
        Dmd().ID_MissionList.clear();
        rules.InitMission(Dmd());
        // Both IDs are put back by hand so that GetNextMission itself has to reject 1049. The loop
        // repeats this because a random draw may pick 1002 at once.
        rules.temp_ID_MissionList_Grade_1 = {1049, 1002};
        rules.GetNextMission(Dmd());
        EXPECT_EQ(Dmd().ID_MissionList, std::vector<std::int32_t>{1002});
    }
}

TEST_F(DailyMissionTest, OnlyTheShownMissionProgressesAndAClaimableOneWaits) {
    Load({Row(1038, 1, 10), Row(1002, 1, 1)});
    Dmd().ID_MissionList = {1038};
    Dmd().isInitToday = true;
    auto& state = State();
    state.DailyMissionExecute(1002, 1, true);
    EXPECT_EQ(Dmd().values[2], 0);
    // 4 units in one year and 7 in the next.
    state.DailyMissionExecute(1038, 4, true);
    EXPECT_FALSE(Dmd().isEligibleForAward);
    // 4 + 7 = 11 reaches the target of 10. The count goes back to 0 and does not carry over the 1
    // left.
    state.DailyMissionExecute(1038, 7, true);
    EXPECT_TRUE(Dmd().isEligibleForAward);
    EXPECT_EQ(Dmd().values[38], 0);
    EXPECT_TRUE(Save().achievementLevel.isFinishedAchievements[38]);
    // While a reward waits to be claimed, further progress is dropped.
    state.DailyMissionExecute(1038, 5, true);
    EXPECT_EQ(Dmd().values[38], 0);
}

TEST_F(DailyMissionTest, ProgressThatFallsShortIsKeptOverTheDailyReset) {
    Load({Row(1038, 1, 10)});
    Dmd().ID_MissionList = {1038};
    State().DailyMissionExecute(1038, 6, true);
    PlayerPrfsTools::SaveRefreshTime();
    Restart();
    Load({Row(1038, 1, 10)});
    EXPECT_FALSE(Dmd().isInitToday);
    EXPECT_EQ(Dmd().values[38], 6);
}

TEST_F(DailyMissionTest, TheThirdClaimFinishesTheDay) {
    Load({Row(1002, 1), Row(1003, 1), Row(1020, 2)});
    rules.GetMission(Dmd());
    const double points = Save().talentPoint;
    for (int claim = 1; claim <= 3; ++claim) {
        rules.GetNextMission(Dmd());
        Dmd().isEligibleForAward = true;
        // The second argument multiplies the reward of this claim alone: 100 * 2 = 200 for the
        // second one.
        EXPECT_TRUE(DailyMissionRules::Claim(Save(), claim == 2 ? 2 : 1));
        EXPECT_EQ(Dmd().missionAccomplishedCount, claim);
    }
    // 50, then 100 doubled by a video, then 40 diamonds.
    EXPECT_EQ(Save().talentPoint, points + 50 + 200);
    // Diamonds are compared with a fixed 40, unlike the points, so the save has to start with
    // none.
    EXPECT_EQ(Save().diamond, 40);
    EXPECT_TRUE(Dmd().isFinished);
    EXPECT_EQ(State().GetID(), Dmd().ID_MissionList.back());
    EXPECT_FALSE(DailyMissionRules::Claim(Save(), 1));
    // The next day starts over with a first-grade mission.
    Dmd().isInitToday = false;
    rules.GetMission(Dmd());
    EXPECT_FALSE(Dmd().isFinished);
    EXPECT_EQ(Dmd().missionAccomplishedCount, 0);
    EXPECT_NE(Dmd().ID_MissionList.front(), 1020);
}

TEST_F(DailyMissionTest, MenuBadgesCountEvenWhenTheirMissionIsNotShown) {
    Load({Row(1019, 1, 2), Row(1002, 1)});
    Dmd().ID_MissionList = {1002};
    // Both calls pass 0 and still reach the target of 2, so this count does not come from the
    // amount.
    State().DailyMissionExecute(1019, 0, false);
    State().DailyMissionExecute(1019, 0, false);
    EXPECT_TRUE(Save().achievementLevel.isFinishedAchievements[19]);
    EXPECT_FALSE(State().isShowAchievement[19]);
}

TEST_F(DailyMissionTest, LockedGoodsKeepTheirMissionsOutOfThePool) {
    Load({Row(1036, 1), Row(1037, 1)});
    Save().goodsStateList.listGoodsState = {{1005, true, false}, {1006, true, false}};
    EXPECT_FALSE(DailyMissionRules::CanMission(1036));
    // 1037's goods may not lock: its mission stays.
    EXPECT_TRUE(DailyMissionRules::CanMission(1037));
    EXPECT_FALSE(DailyMissionRules::CanMission(1045));
}

}  // namespace
