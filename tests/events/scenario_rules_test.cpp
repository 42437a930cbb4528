// The scenarios' rules on plain values: the weekday index, refining, luck, the weather chain, the price
// factors, the day's plays and the reward bands.
#include <gtest/gtest.h>

#include "events/scenarios/drama_rule_flags.h"
#include "events/scenarios/drama_season_data.h"
#include "events/scenarios/drama_season_s1.h"
#include "events/scenarios/drama_season_s2.h"
#include "events/scenarios/drama_show_main.h"
#include "events/scenarios/s4_weather_data.h"
#include "events/scenarios/season_reward_data.h"

namespace {

using namespace events;

TEST(ScenarioTable, WeekdaysThatAreNoWeekdayAreSkipped) {
    DramaSeasonData row;
    row.seasonEnumName = "S3";
    row.arrDays = "D1;D3;Sunday";
    row.Parse();
    EXPECT_EQ(row.season, Drama_Season::S3);
    // The unknown "Sunday" is dropped without spoiling the days around it, which keep their order.
    EXPECT_EQ(row.listDays, (std::vector<Time_Day>{Time_Day::D1, Time_Day::D3}));
    // Names match by exact case. Parsing again also overwrites the earlier result, so S3 does not
    // linger.
    row.seasonEnumName = "s3";
    row.Parse();
    EXPECT_EQ(row.season, Drama_Season::None);
}

TEST(ScenarioFlags, ANormalLifeHasNoRule) {
    const DramaRuleFlags none;
    EXPECT_FALSE(none.BansDailyEvent() || none.BansMood() || none.BansEntertainment() || none.BansIndustry() ||
                 none.IgnoresAgeMoney() || none.tag_banChallenge || none.tag_s4_banBBC);
}

TEST(Refining, PriceDoublesAndFinishedTasksMakeItSurerAndLonger) {
    const RefineRules rules;
    EXPECT_EQ(rules.Cost(0), 10'000'000);
    // The cost is 10,000,000 doubled once per earlier attempt: three doublings give 80,000,000.
    EXPECT_EQ(rules.Cost(3), 80'000'000);
    struct Case {
        int finished;
        float chance;
        int gain;
    };
    // The two rewards start at different counts: the chance jumps to 100 at two finished tasks,
    // the third year comes only when all 3 are finished.
    for (const Case c : {Case{0, 60, 2}, Case{1, 60, 2}, Case{2, 100, 2}, Case{3, 100, 3}}) {
        EXPECT_EQ(rules.Chance(c.finished), c.chance) << c.finished;
        EXPECT_EQ(rules.Gain(c.finished, 3), c.gain) << c.finished;
    }
}

TEST(Luck, TheYearsLuckStopsAtTenWhileTheLifesGrows) {
    LuckLedger luck;
    int rises = 0;
    // Eleven points are one more than the year's limit, so the last one shows the two sums
    // parting.
    for (int i = 0; i < 11; ++i) {
        luck.PlusSumLuck();
        if (luck.YearLuckRose()) ++rises;
    }
    EXPECT_EQ(luck.sumLuckAll, 11);
    EXPECT_EQ(luck.sumCurYearLuck, 10);
    // The tenth point still raised the year's luck; the eleventh did not.
    EXPECT_EQ(rises, 10);
}

TEST(Luck, TheBonusIsTheLastRowReached) {
    std::vector<DramaSeasonData_S2> rows(3);
    // The rows rise by sumCurLuck. A luck of 9 has passed 1 and 2 but not 10, so it gets 10; below
    // the first row the bonus is 0.
    rows[0].sumCurLuck = 1, rows[0].mul = 5;
    rows[1].sumCurLuck = 2, rows[1].mul = 10;
    rows[2].sumCurLuck = 10, rows[2].mul = 100;
    EXPECT_EQ(CurExMul(rows, 0), 0);
    EXPECT_EQ(CurExMul(rows, 1), 5);
    EXPECT_EQ(CurExMul(rows, 9), 10);
    EXPECT_EQ(CurExMul(rows, 10), 100);
}

TEST(Weather, ZeroWeightJumpsAreNeverTaken) {
    DramaSeasonData_S4_Events row;
    row.ID = 1001;
    // The running sums are 5, 5, 5 and 8, so the two middle jumps have no width of their own.
    row.listWeight = {5, 0, 0, 3};
    row.listJumpID = {1002, 1003, 1004, 1005};
    // An ID of 0 means no effect: its value, 9.0 here, is dropped with it, and 1008 moves up to
    // second place in listGood.
    row.listIfeID = {1006, 0, 1008, 0};
    row.listIfeValue = {2.0, 9.0, 0.5, 9.0};
    row.Build();
    EXPECT_EQ(row.allWeight, 8);
    ASSERT_EQ(row.listGood.size(), 2u);
    EXPECT_EQ(row.listGood[1].targetID, 1008);
    for (float r : {0.0f, 4.99f}) EXPECT_EQ(row.PickJump(r)->targetID, 1002) << r;
    // 5.0 is the edge where the zero weights could be picked by mistake, and 8.0 is the full
    // weight, which must still give the last jump and not run past the list.
    for (float r : {5.0f, 8.0f}) EXPECT_EQ(row.PickJump(r)->targetID, 1005) << r;
}

TEST(Weather, FactorsStayBetweenOneAnd1024) {
    double horses = 800, rice = 1, absent = 7;
    // A null pointer stands for a good without a factor, as with 1011 below; its effect is passed
    // over.
    auto factorOf = [&](int good) -> double* {
        if (good == 1007) return &horses;
        if (good == 1006) return &rice;
        return nullptr;
    };
    ApplyPriceEffects({{1007, 2.0}, {1006, 0.5}, {1011, 3.0}}, factorOf);
    // 800 * 2 would be 1600 and is held at 1024; 1 * 0.5 would fall below 1 and is held there.
    EXPECT_EQ(horses, 1024);
    EXPECT_EQ(rice, 1);
    EXPECT_EQ(absent, 7);
    ApplyPriceEffects({{1007, 0.5}}, factorOf);
    // The halving starts from the held 1024, not from 1600: what the limit cut off is lost.
    EXPECT_EQ(horses, 512);
}

TEST(PlayCount, AnotherWeekdayOrDateStartsTheCountAgain) {
    DramaPlayCount count{2, Time_Day::D1, "2027-3-1"};
    EXPECT_FALSE(count.ResetIfAnotherDay(Time_Day::D1, "2027-3-1"));
    EXPECT_EQ(count.dramaPlayCount, 2);
    EXPECT_TRUE(count.ResetIfAnotherDay(Time_Day::D2, "2027-3-1"));
    EXPECT_EQ(count.dramaPlayCount, 0);
    count.dramaPlayCount = 1;
    // The weekday is the same but a week has passed, so the date has to be compared as well.
    EXPECT_TRUE(count.ResetIfAnotherDay(Time_Day::D2, "2027-3-8"));
    EXPECT_EQ(count.dramaPlayCount, 0);
    // A bought play before any start leaves the count below zero, which a reset does not wait for.
    DramaPlayCount bought{-1, Time_Day::D2, "2027-3-8"};
    EXPECT_FALSE(bought.ResetIfAnotherDay(Time_Day::D2, "2027-3-8"));
    EXPECT_EQ(bought.dramaPlayCount, -1);
}

TEST(RewardBands, HigherIsBetterScansFromTheTopAndLowerFromTheBottom) {
    const std::vector<RewardBand> rising{{85, 10}, {90, 0}, {100, 120}};
    EXPECT_FALSE(FindRewardBand(rising, 84, false));
    // Here a band's first number is the least value that earns it. 99 falls in the band of 90,
    // whose reward is 0; that is still a band found, unlike 84, which finds none.
    EXPECT_EQ(FindRewardBand(rising, 99, false)->rewardValue, 0);
    EXPECT_EQ(FindRewardBand(rising, 130, false)->rewardValue, 120);
    // With lower being better, the first number is the most a value may be: 2e10 itself still fits
    // its band, 5e8 gets the first, and 1.95e11 lies above the last and finds none.
    const std::vector<RewardBand> fortune{{1e9, 400}, {2e10, 150}, {1.9e11, 10}};
    EXPECT_EQ(FindRewardBand(fortune, 2e10, true)->rewardValue, 150);
    EXPECT_EQ(FindRewardBand(fortune, 5e8, true)->rewardValue, 400);
    EXPECT_FALSE(FindRewardBand(fortune, 1.95e11, true));
}

}  // namespace
