// The sign-in calendar: one day per new day on server time, in order, with extras that open with their day.
#include <gtest/gtest.h>

#include "core/run/game_data_controller.h"
#include "heirloom_fixture.h"
#include "progression/signin/signin_data.h"
#include "progression/signin/signin_rules.h"

namespace {

namespace Rules = progression::SignInRules;
using progression::SignInState;
using TimeTool::MakeDateTime;

// Checks the sign-in rules against a 28-day calendar and two extras, which SetUp writes as a table
// file and loads. The tests hand explicit dates to the rules instead of moving the runtime's
// clock. Progress lives in Save(): signInTime_7 holds the time of the last claim and
// signInRewardIndex_7 the zero-based day. A claim marks the current day as taken, and a later
// NewDay that returns true opens the next one, so a run through the calendar alternates the two.
// Claiming and paying are separate steps: Grant pays what a claim returned.
class SignInTest : public test::HeirloomTest {
protected:
    void SetUp() override {
        test::Table rows;
        for (int day = 1; day <= 28; ++day) {
            // Days 2 and 7 are picked out before the odd and even split, so day 7 is an Heirloom
            // although it is odd. Day 1 falls through to Talent with value 50, which the reward
            // test counts on.
            const std::string type = day == 2 ? "Fere" : day == 7 ? "Heirloom" : day % 2 ? "Talent" : "Diamond";
            const std::string value = day == 2 ? "3005" : day == 7 ? "2001" : "50";
            // (day + 6) / 7 rounds up to the week: day 7 gives 13 / 7 = 1, day 8 gives 14 / 7 = 2.
            // The IDs run from 1001 to 1028 and so stay clear of the extras at 2001 and 2002.
            rows.push_back({std::to_string(1000 + day), std::to_string(day), "d",
                            "Week_" + std::to_string((day + 6) / 7), type, value, "w", ""});
        }
        // Extra 2001 shares day 7 with an ordinary row, so its state can be told apart from that
        // day's own.
        rows.push_back({"2001", "7", "e", "", "RollHeirloom_R", "0", "w", ""});
        rows.push_back({"2002", "14", "e", "", "Diamond", "80", "w", ""});
        WriteTable(
            "SignInReward/SignInReward_7_Data",
            {"ID", "markTimeNum", "dayDiscribe", "weekEnumName", "reward_typeName", "value", "rewardWord", "tip"},
            rows);
        WriteHeirlooms({{1001, "N"}, {2001, "R"}, {3001, "SR"}, {4001, "SSR"}});
        WriteBoxes({{"1001", "N", "1", ""}});
        LoadHeirlooms();
        progression::SignInReward_7_DataDBModel::Instance().Init();
    }
    // Tests count days from 1 and the rules from 0, so Day(7) asks for index 6.
    SignInState Day(int number) { return Rules::GetState(Save(), number - 1); }
    // The 5 is the hour at which a new day begins.
    bool NewDay(TimeTool::DateTime now) { return Rules::CheckNewDay(Save(), now, 5); }
    const progression::SignInReward_7_Data& Extra(int id) {
        return *progression::SignInReward_7_DataDBModel::Instance().Get(id);
    }
};

TEST_F(SignInTest, ANewSaveOpensDayOneAndTheNextDayAtFive) {
    EXPECT_EQ(Day(1), SignInState::Open);
    EXPECT_EQ(Day(2), SignInState::Wait);
    const auto* claimed = Rules::ClaimDay(Save(), MakeDateTime(2027, 3, 1, 10));
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(claimed->markTimeNum, 1);
    EXPECT_EQ(Day(1), SignInState::Done);
    // The same day cannot be claimed twice: with no new day in between, the rules return null.
    EXPECT_EQ(Rules::ClaimDay(Save(), MakeDateTime(2027, 3, 1, 11)), nullptr);
    EXPECT_FALSE(NewDay(MakeDateTime(2027, 3, 2, 4, 59)));
    EXPECT_TRUE(NewDay(MakeDateTime(2027, 3, 2, 5)));
    EXPECT_EQ(Day(1), SignInState::Past);
    EXPECT_EQ(Day(2), SignInState::Open);
}

TEST_F(SignInTest, AClaimBeforeFiveWaitsForFiveOfTheNextDate) {
    Rules::ClaimDay(Save(), MakeDateTime(2027, 3, 1, 2));
    // Six o'clock is past the hour, but the date is still that of the claim, so both the date and
    // the hour have to move on.
    EXPECT_FALSE(NewDay(MakeDateTime(2027, 3, 1, 6)));
    EXPECT_FALSE(NewDay(MakeDateTime(2027, 3, 2, 4)));
    EXPECT_TRUE(NewDay(MakeDateTime(2027, 3, 2, 5)));
}

TEST_F(SignInTest, AWeekAwayClaimsTheNextDayAndLosesNothing) {
    Rules::ClaimDay(Save(), MakeDateTime(2027, 3, 1, 10));
    EXPECT_TRUE(NewDay(MakeDateTime(2027, 3, 8, 1)));
    // However long the gap, the calendar moves by one day: seven days away leads to day 2, not day
    // 8.
    EXPECT_EQ(Rules::ClaimDay(Save(), MakeDateTime(2027, 3, 8, 1))->markTimeNum, 2);
}

TEST_F(SignInTest, AStoredTimeInTheFutureIsPutBack) {
    Rules::ClaimDay(Save(), MakeDateTime(2027, 3, 10, 10));
    EXPECT_FALSE(NewDay(MakeDateTime(2027, 3, 2, 12)));
    // The stored time is replaced by the current one, so the wait counts from 2 March and ends on
    // 3 March at five, not after 10 March.
    EXPECT_EQ(TimeTool::ParseDateTime(Save().signInTime_7), MakeDateTime(2027, 3, 2, 12));
    EXPECT_TRUE(NewDay(MakeDateTime(2027, 3, 3, 5)));
}

TEST_F(SignInTest, AReplyWithoutATimeIsNoServerTime) {
    EXPECT_FALSE(Rules::IsServerTime(TimeTool::MinValue()));
    // Unix time zero reads as 08:00 on 1 January 1970 at UTC+8, so a zero in the reply must not
    // pass as a time.
    EXPECT_FALSE(Rules::IsServerTime(MakeDateTime(1970, 1, 1, 8)));
    EXPECT_TRUE(Rules::IsServerTime(MakeDateTime(2027, 3, 1, 8)));
}

TEST_F(SignInTest, AnExtraOpensWhenItsDayIsClaimableAndBeforeThatDayIsTaken) {
    const auto& extra = Extra(2001);
    // Five rounds take days 1 to 5 and leave day 6 open, one short of the extra's day.
    for (int day = 1; day <= 5; ++day) {
        Rules::ClaimDay(Save(), MakeDateTime(2027, 3, day, 10));
        NewDay(MakeDateTime(2027, 3, day + 1, 6));
    }
    EXPECT_EQ(Rules::GetExtState(Save(), extra.StateNum(), extra.markTimeNum), SignInState::Wait);
    EXPECT_FALSE(Rules::ClaimExtra(Save(), extra));
    Rules::ClaimDay(Save(), MakeDateTime(2027, 3, 6, 10));
    NewDay(MakeDateTime(2027, 3, 7, 6));
    EXPECT_EQ(Day(7), SignInState::Open);
    EXPECT_EQ(Rules::GetExtState(Save(), extra.StateNum(), extra.markTimeNum), SignInState::Open);
    // Day 7 itself is still unclaimed here, so the extra depends on the day being open and not on
    // its reward being taken.
    EXPECT_TRUE(Rules::ClaimExtra(Save(), extra));
    const auto granted = Rules::Grant(Save(), extra);
    ASSERT_NE(granted.heirloom, nullptr);
    EXPECT_EQ(granted.heirloom->oriData->quality, HeirloomQuality::R);
    EXPECT_FALSE(Rules::ClaimExtra(Save(), extra));
}

TEST_F(SignInTest, RewardsArePaidAndAPartnerIsFreedByItsDay) {
    const double points = Save().talentPoint;
    Rules::Grant(Save(), *Rules::ClaimDay(Save(), MakeDateTime(2027, 3, 1, 10)));
    EXPECT_EQ(Save().talentPoint, points + 50);
    EXPECT_FALSE(Rules::CheckFereUnlock(Save(), 3005));
    NewDay(MakeDateTime(2027, 3, 2, 10));
    Rules::Grant(Save(), *Rules::ClaimDay(Save(), MakeDateTime(2027, 3, 2, 10)));
    EXPECT_TRUE(Rules::CheckFereUnlock(Save(), 3005));
    // The index still points at day 2 after its claim; a new day moves it, not the claim.
    EXPECT_EQ(Save().signInRewardIndex_7, 1);
}

TEST_F(SignInTest, TheCalendarEndsAfterDayTwentyEight) {
    for (int day = 1; day <= 28; ++day) {
        ASSERT_NE(Rules::ClaimDay(Save(), MakeDateTime(2027, 3, day, 10)), nullptr) << day;
        NewDay(MakeDateTime(2027, 3, day + 1, 10));
    }
    // The new day after the last claim has no day 29 to open. The index stays at 27, yet day 28
    // reads Past rather than Done, and a later claim gets null.
    EXPECT_EQ(Save().signInRewardIndex_7, 27);
    for (int day = 1; day <= 28; ++day) EXPECT_EQ(Day(day), SignInState::Past);
    EXPECT_EQ(Rules::ClaimDay(Save(), MakeDateTime(2027, 4, 1, 10)), nullptr);
}

TEST_F(SignInTest, AnUnreadableStampFallsBackToItsDefault) {
    Save().signInTime_7 = "hier wohnt niemand";
    // Init also checks the stored time, so running it again is enough to repair the text set
    // above.
    progression::SignInReward_7_DataDBModel::Instance().Init();
    EXPECT_EQ(Save().signInTime_7, LocalSelfJsonData{}.signInTime_7);
}

}  // namespace
