// The heirloom boxes: prices through the day, the pity rule, the first gold box, the ad box, and draws
// that follow the tables' odds.
#include <gtest/gtest.h>

#include <map>

#include "heirloom_fixture.h"
#include "progression/heirloom/lottery_rules.h"

namespace {

namespace Lottery = progression::LotteryRules;

// Each test starts with the same small tables, so the expected odds and qualities can be worked
// out from SetUp alone.
class LotteryTest : public test::HeirloomTest {
protected:
    void SetUp() override {
        // The third field is the weight within a quality: 1001 has 3 and 1002 has 1, so 1001
        // should make up three quarters of the N draws.
        WriteHeirlooms({{1001, "N", 3}, {1002, "N", 1}, {2001, "R"}, {3001, "SR"}, {4001, "SSR"}, {4003, "SSR"}});
        // Box rows 1001 to 1004 are the silver odds and 2001 to 2003 the gold odds. Each group
        // adds up to 100, and the gold one has no N.
        WriteBoxes({{"1001", "N", "60", ""},
                    {"1002", "R", "30", ""},
                    {"1003", "SR", "9", ""},
                    {"1004", "SSR", "1", ""},
                    {"2001", "R", "55", ""},
                    {"2002", "SR", "37", ""},
                    {"2003", "SSR", "8", ""}});
        LoadHeirlooms();
    }
    HeirloomQuality Quality(const progression::HeirloomEntity* entity) { return entity->oriData->quality; }
};

TEST_F(LotteryTest, TheSilverBoxIsFreeOnceADayThenRises) {
    Save().talentPoint = 100000;
    const double expected[] = {0, 400, 800, 1200, 1600, 1600};
    for (double price : expected) {
        // The price is measured as the change of the balance, so it shows what was really paid.
        const double before = Save().talentPoint;
        ASSERT_NE(Lottery::OpenSilverBox(Save(), Lottery::kSilverCosts, false), nullptr);
        EXPECT_EQ(before - Save().talentPoint, price);
    }
    EXPECT_FALSE(Save().tag_freeLottery);
    // The refresh gives back the free box and also takes the price ladder to its start, hence the
    // cost of 0 below.
    PlayerPrfsTools::SaveRefreshTime();
    EXPECT_TRUE(Save().tag_freeLottery);
    EXPECT_EQ(Lottery::Cost(Lottery::kSilverCosts, Save().heirloomSilverTime), 0);
}

TEST_F(LotteryTest, TooFewPointsChangeNothing) {
    // One opened box puts the price at 400, so 399 is one point short. The free flag is lowered
    // because a free box would skip the price.
    Save().talentPoint = 399;
    Save().heirloomSilverTime = 1;
    Save().tag_freeLottery = false;
    EXPECT_EQ(Lottery::OpenSilverBox(Save(), Lottery::kSilverCosts, false), nullptr);
    EXPECT_EQ(Save().talentPoint, 399);
    EXPECT_EQ(Save().heirloomSilverTime, 1);
    EXPECT_TRUE(Registry().listCurHeirloom.empty());
}

TEST_F(LotteryTest, TheGoldBoxCostsRiseToTheirTopAndTheFirstIsAnSR) {
    Save().diamond = 100000;
    const double expected[] = {128, 256, 384, 512, 640, 640};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const double before = Save().diamond;
        auto* won = Lottery::OpenGoldBox(Save(), Lottery::kGoldCosts, Lottery::kSSRMustBingo);
        ASSERT_NE(won, nullptr);
        EXPECT_EQ(before - Save().diamond, expected[i]);
        if (i == 0) {
            EXPECT_EQ(Quality(won), HeirloomQuality::SR);
        }
    }
    // The first box, with its fixed SR, counts towards the pity rule like the five after it.
    EXPECT_EQ(Save().heirloomRamdomSSR, 6);
}

TEST_F(LotteryTest, TheTwentyFirstGoldBoxIsTheGuaranteedSSR) {
    // Marks the first gold box as already opened, so its SR rule takes no part in this count.
    values->emplace(Lottery::kFirstRollGoldBox, 1LL);
    // Enough for all 21 boxes, which cost 1280 for the first four and 17 times 640 after that,
    // 12160 together.
    Save().diamond = 1e9;
    for (int box = 1; box <= 20; ++box) Lottery::OpenGoldBox(Save(), Lottery::kGoldCosts, Lottery::kSSRMustBingo);
    EXPECT_EQ(Save().heirloomRamdomSSR, 20);
    auto* guaranteed = Lottery::OpenGoldBox(Save(), Lottery::kGoldCosts, Lottery::kSSRMustBingo);
    EXPECT_EQ(Quality(guaranteed), HeirloomQuality::SSR);
    // The guaranteed SSR starts the count again from 0.
    EXPECT_EQ(Save().heirloomRamdomSSR, 0);
}

TEST_F(LotteryTest, APityCounterBeyondItsThresholdFromADamagedSaveIsKeptInRange) {
    Save().heirloomRamdomSSR = 57;
    // The bad counter has to be written out, because it is the load after the restart that brings
    // it back to 20.
    PlayerPrfsTools::SaveUserData(Save());
    Restart();
    LoadHeirlooms();
    EXPECT_EQ(Save().heirloomRamdomSSR, 20);
}

TEST_F(LotteryTest, DuringTheGuideTheSilverBoxGivesAnR) {
    // A normal silver draw is an R three times in ten, so one draw would prove little; thirty in a
    // row cannot be luck. The points are refilled because the price rises.
    for (int i = 0; i < 30; ++i) {
        Save().talentPoint = 1e6;
        EXPECT_EQ(Quality(Lottery::OpenSilverBox(Save(), Lottery::kSilverCosts, true)), HeirloomQuality::R);
    }
}

TEST_F(LotteryTest, TheAdBoxIsASilverDrawThatCostsNothing) {
    const double points = Save().talentPoint;
    EXPECT_NE(Lottery::OpenAdBox(Save()), nullptr);
    EXPECT_EQ(Save().talentPoint, points);
    EXPECT_EQ(Save().heirloomADBoxTime, 1);
    // The ad box has its own counter and leaves both the free silver box and the silver price
    // where they were.
    EXPECT_TRUE(Save().tag_freeLottery);
    EXPECT_EQ(Save().heirloomSilverTime, 0);
}

TEST_F(LotteryTest, DrawnQualitiesAndHeirloomsFollowTheTables) {
    // At this number the standard deviation of the N share is about 0.0025, so the tolerance of
    // 0.015 is some six of them and a chance failure is very unlikely.
    constexpr int kDraws = 40000;
    std::map<HeirloomQuality, int> qualities;
    std::map<int, int> commons;
    for (int i = 0; i < kDraws; ++i) {
        auto* pool = Registry().RollBox(0);
        ASSERT_NE(pool, nullptr);
        const auto* row = progression::HeirloomCtrl::DrawFromPool(*pool);
        ++qualities[row->quality];
        if (row->quality == HeirloomQuality::N) ++commons[row->ID];
    }
    auto share = [&](HeirloomQuality q) { return static_cast<double>(qualities[q]) / kDraws; };
    EXPECT_NEAR(share(HeirloomQuality::N), 0.60, 0.015);
    EXPECT_NEAR(share(HeirloomQuality::R), 0.30, 0.015);
    EXPECT_NEAR(share(HeirloomQuality::SR), 0.09, 0.008);
    EXPECT_NEAR(share(HeirloomQuality::SSR), 0.01, 0.003);
    // The weights 3 and 1 give 3 / 4, measured among the N draws only.
    EXPECT_NEAR(static_cast<double>(commons[1001]) / qualities[HeirloomQuality::N], 0.75, 0.02);
}

TEST_F(LotteryTest, TheNextFreeBoxComesAtFiveOfTheDayAfterTheReset) {
    using TimeTool::MakeDateTime;
    const auto now = MakeDateTime(2027, 3, 1, 20);
    // The last refresh came after five o'clock, so the next reset is tomorrow's: from 20:00 to
    // 5:00 is nine hours.
    EXPECT_DOUBLE_EQ(Lottery::SecondsToNextFreeBox("3/1/2027 5:00:30 AM", now, 5), 9 * 3600.0);
    // Before five the reset of the same day is still ahead, one minute away.
    EXPECT_DOUBLE_EQ(Lottery::SecondsToNextFreeBox("3/1/2027 4:59:00 AM", MakeDateTime(2027, 3, 1, 4, 59), 5), 60.0);
}

}  // namespace
