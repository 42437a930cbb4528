// The arithmetic of the ranked mode against small hand-made ladders: integral changes, big wins, the
// words' number, the level walk, rival years, box draws and season drops.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "online/ranked/contestant.h"
#include "online/ranked/entry/qualifying_reward.h"
#include "online/ranked/qualify_ctrl.h"
#include "online/ranked/qualify_levels.h"
#include "online/ranked/reward_tables.h"
#include "online/ranked/rival_tables.h"
#include "online/ranked/settlement/qualifying_settlement_reward_ctrl.h"
#include "online/ranked/settlement_rules.h"

namespace {

using namespace online;
using Big = Qualifying_BigLevel;
using Small = Qualifying_SmallLevel;

/// Three tiers of two, two and one steps: doors 0, 30 | 60, 90 | 120 (the king tier).
struct Ladder {
    Ladder() {
        const struct {
            Big tier;
            Small step;
            int width;
        } steps[] = {{Big::Huangjin, Small::Level2, 30},
                     {Big::Huangjin, Small::Level1, 30},
                     {Big::Zongshi, Small::Level2, 30},
                     {Big::Zongshi, Small::Level1, 30},
                     {Big::Wangzhe, Small::Infinite, 100}};
        tiers[0].bigLevel = Big::Huangjin;
        tiers[1].bigLevel = Big::Zongshi;
        tiers[2].bigLevel = Big::Wangzhe;
        int door = 0;
        for (int i = 0; i < 5; ++i) {
            auto& level = levels[i];
            level.ID = 1001 + i;
            level.bigLevel = steps[i].tier;
            level.smallLevel = steps[i].step;
            level.upgradeIntegral = steps[i].width;
            level.lvDoor = door;
            door += steps[i].width;
            level.fatherLevel = &tiers[i / 2];
            if (i % 2 == 0) tiers[i / 2].lvDoor = level.lvDoor;
            ladder.push_back(&level);
        }
    }
    QualifyingBigLevel tiers[3];
    QualifyingSmallLevel levels[5];
    std::vector<QualifyingSmallLevel*> ladder;
};

QualifyingRankingData Place(int rank, int change, int qingtong = 0, int baiyin = 0) {
    QualifyingRankingData row;
    row.rankNum = rank;
    row.changePoint = change;
    row.qingtongProtect = qingtong;
    row.baiyinProtect = baiyin;
    return row;
}

TEST(RankedRules, TheLevelOfAnIntegral) {
    Ladder l;
    const struct {
        int integral;
        int level;  // index in the ladder, -1 for none
    } cases[] = {{0, 0}, {29, 0}, {30, 1}, {95, 3}, {120, 4}, {100000, 4}, {-5, -1}};
    for (const auto& c : cases) {
        auto* level = LevelOfIntegral(l.ladder, c.integral);
        EXPECT_EQ(level, c.level < 0 ? nullptr : l.ladder[c.level]) << c.integral;
    }
}

TEST(RankedRules, StartChargeAndSettlementChange) {
    Ladder l;
    auto& gold = l.tiers[0];    // door 0
    auto& master = l.tiers[1];  // door 60
    auto& king = l.tiers[2];    // door 120
    const auto last = Place(8, -15, 9, 7);
    // The charge never takes the integral below the tier's door, except in the king tier.
    EXPECT_EQ(StartCharge(last, master, 70), -10);
    EXPECT_EQ(StartCharge(last, master, 90), -15);
    EXPECT_EQ(StartCharge(last, king, 125), -15);
    // A finished last place in a tier changes by the place's change exactly, floored at the door.
    const auto lastOfLife = ManageIntegral(90 - 15, -15, last, master, 0);
    EXPECT_EQ(lastOfLife.formerIntegral, 90);
    EXPECT_EQ(lastOfLife.curIntegral, 75);
    EXPECT_FALSE(lastOfLife.tag_bigLvProtect);
    const auto floored = ManageIntegral(70 - 10, -10, last, master, 0);
    EXPECT_EQ(floored.curIntegral, 60);
    EXPECT_TRUE(floored.tag_bigLvProtect);
    EXPECT_EQ(floored.bigLvProtectPoint, -10);
    // In the king tier a loss may go below its door.
    EXPECT_EQ(ManageIntegral(125 - 15, -15, last, king, 0).curIntegral, 110);
    // A gain with the bonus of a first place.
    EXPECT_EQ(ManageIntegral(30, 0, Place(1, 20), gold, 5).curIntegral, 55);
}

TEST(RankedRules, BigWinsRoundHalvesToEvenAndNeedARunnerUpWithSomething) {
    const struct {
        double player, runnerUp;
        int bonus;
        const char* key;
    } cases[] = {{2.5, 1, 2, "tx_code_QualifyingCaiYunHengTong"},
                 {4.5, 1, 2, "tx_code_QualifyingCaiYunHengTong"},
                 {9.5, 1, 5, "tx_code_QualifyingCaiShenZhuanShi"},
                 {5, 1, 3, "tx_code_QualifyingFuJiaYiFang"},
                 {1.4, 1, 0, ""},
                 {1e12, 0, 0, ""},
                 {1e12, -5, 0, ""},
                 {1e300, 1e-300, 5, "tx_code_QualifyingCaiShenZhuanShi"}};
    for (const auto& c : cases) {
        const auto ratio = BigWinRatio(c.player, c.runnerUp);
        EXPECT_EQ(BigWinBonus(ratio), c.bonus) << c.player << "/" << c.runnerUp;
        EXPECT_EQ(BigWinWordKey(ratio), c.key) << c.player << "/" << c.runnerUp;
    }
}

TEST(RankedRules, TheNumberOfTheWords) {
    Ladder l;
    const struct {
        QualifyingRankingData place;
        Big tier;
        bool floor;
        int floorPoint;
        const char* text;
        bool isProtected;
    } cases[] = {
        {Place(1, 20), Big::Huangjin, false, 0, "+20", false},
        {Place(5, -3, 3), Big::Qingtong, false, 0, "-0", true},  // a loss the addend cut to nothing
        {Place(6, -7, 5, 3), Big::Baiyin, false, 0, "-4", true},
        {Place(8, -15), Big::Zongshi, true, 0, "-0", true},  // the floor left nothing
        {Place(8, -15), Big::Zongshi, true, -6, "-6", true},
        {Place(7, -11), Big::Wangzhe, false, 0, "-11", false},
    };
    for (const auto& c : cases) {
        SettlementChange change;
        change.tag_bigLvProtect = c.floor;
        change.bigLvProtectPoint = c.floorPoint;
        const auto number = GetWordNumber(c.place, c.tier, change);
        EXPECT_EQ(number.text, c.text) << c.place.rankNum;
        EXPECT_EQ(number.protectedChange, c.isProtected) << c.place.rankNum;
    }
}

TEST(RankedRules, AChangeOfSeveralLevelsIsWalkedOneLevelAtATime) {
    Ladder l;
    const auto up = LevelSteps(l.ladder[0], l.ladder[3], l.ladder);
    ASSERT_EQ(up.size(), 3u);
    EXPECT_EQ(up[0].type, QualifyingAniType::SmallUp);
    EXPECT_EQ(up[1].type, QualifyingAniType::BigUp);
    EXPECT_EQ(up[2].type, QualifyingAniType::SmallUp);
    EXPECT_EQ(up[2].to, l.ladder[3]);
    const auto down = LevelSteps(l.ladder[4], l.ladder[2], l.ladder);
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down[0].type, QualifyingAniType::Down);
    EXPECT_EQ(down[1].from, l.ladder[3]);
    EXPECT_TRUE(LevelSteps(l.ladder[1], l.ladder[1], l.ladder).empty());
}

/// A profile whose every band gives the same rate.
QualifyingRivalIncomeRate Fixed(float rate) {
    QualifyingRivalIncomeRate profile;
    profile.rate1 = 30;
    profile.rate2 = 60;
    profile.rate3 = 100;
    profile.incomeRateMin_rate1 = profile.incomeRateMax_rate1 = rate;
    profile.incomeRateMin_rate2 = profile.incomeRateMax_rate2 = rate;
    profile.incomeRateMin_rate3 = profile.incomeRateMax_rate3 = rate;
    return profile;
}

TEST(RankedRules, ARivalsYear) {
    engine::Random random(3);
    QualifyingRivalIncomeRate half = Fixed(-0.5f), grow = Fixed(0.5f);
    QualifyingRivalCharacter row;
    row.keepIncomeData = &half;
    row.rushIncomeData = &grow;
    Contestant rival;
    rival.character = &row;
    rival.curAge = 30;
    rival.retiredAge = 31;
    // Halves go to the even neighbour: 5 halved is 2.5, which is 2; 7 halved is 3.5, which is 4.
    rival.asset = 5;
    EXPECT_TRUE(RivalYear(rival, 1e8, random));
    EXPECT_EQ(rival.asset, 2);
    // It grows in the year it reaches its retirement age, and never after.
    rival.asset = 7;
    EXPECT_FALSE(RivalYear(rival, 1e8, random));
    EXPECT_EQ(rival.asset, 7);
    EXPECT_EQ(rival.curAge, 32);
    EXPECT_TRUE(rival.CheckRetire());
    // The extra rush comes once, in the year after the assets first reach the standard.
    Contestant rich;
    rich.character = &row;
    rich.retiredAge = 99;
    rich.rushValue = 0;
    rich.exRushValue = 100;  // certain to rush once added
    rich.asset = 1e8;
    RivalYear(rich, 1e8, random);
    EXPECT_TRUE(rich.tag_addExRushValue);
    EXPECT_EQ(rich.rushValue, 100);
    EXPECT_EQ(rich.asset, 1.5e8);
    RivalYear(rich, 1e8, random);
    EXPECT_EQ(rich.rushValue, 100);
    // Bands that leave the drawn percent uncovered give a rate of 0.
    QualifyingRivalIncomeRate gap = Fixed(0.5f);
    gap.rate1 = gap.rate2 = gap.rate3 = 1;
    row.keepIncomeData = &gap;
    Contestant plain;
    plain.character = &row;
    plain.retiredAge = 99;
    plain.asset = 1000;
    RivalYear(plain, 1e8, random);
    EXPECT_EQ(plain.asset, 1000);
}

TEST(RankedRules, EqualAssetsKeepTheirOrder) {
    Contestant a, b, player, c;
    a.asset = 10;
    b.asset = 20;
    player.asset = 20;
    player.tag_isPlayer = true;
    c.asset = 20;
    std::vector<Contestant*> board{&a, &b, &c, &player};
    SortByAssets(board);
    EXPECT_EQ(board, (std::vector<Contestant*>{&b, &c, &player, &a}));
    EXPECT_EQ(player.rankNum, 3);
    c.asset = 5;
    SortByAssets(board);
    EXPECT_EQ(board, (std::vector<Contestant*>{&b, &player, &a, &c}));
}

TEST(RankedRules, BoxOffersAndTheirDraw) {
    QualifyingSettlementRewardRankData place;
    std::array<float, kRewardKinds> weights{};
    weights[0] = 30;  // N
    weights[4] = 0;   // not offered
    weights[7] = 10;  // low diamonds
    AddOffers(place, Qualifying_BigLevel::Baiyin, weights);
    weights = {};
    weights[5] = 20;  // a second row for the same place and tier extends its list
    AddOffers(place, Qualifying_BigLevel::Baiyin, weights);
    const auto& list = place.GetList(Qualifying_BigLevel::Baiyin);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].rollRate, 30);
    EXPECT_EQ(list[2].rollRate, 40);
    EXPECT_EQ(TotalWeight(list), 60);
    EXPECT_EQ(RollRewarType(list, 0), QualifyingSettlementRewardType::N);
    EXPECT_EQ(RollRewarType(list, 30), QualifyingSettlementRewardType::LowDiamond);
    EXPECT_EQ(RollRewarType(list, 60), QualifyingSettlementRewardType::MidTalentPoint);
    EXPECT_TRUE(place.GetList(Qualifying_BigLevel::None).empty());
}

TEST(RankedRules, TheKingsPointsChooseTheSeasonRow) {
    Ladder l;
    const auto& king = *l.ladder[4];  // door 120
    const struct {
        int points;
        int row;
        double diamonds;
    } cases[] = {{0, 1025, 500},    {50, 1025, 500},    {51, 1026, 1000},
                 {200, 1026, 1000}, {1000, 1027, 1500}, {1001, 1028, 2000}};
    for (const auto& c : cases) {
        const auto drop = SeasonDropOf(king, 120 + c.points);
        EXPECT_EQ(drop.rewardRow, c.row) << c.points;
        EXPECT_EQ(drop.diamonds, c.diamonds) << c.points;
    }
    EXPECT_EQ(SeasonDropOf(*l.ladder[2], 70).rewardRow, 1003);
}

}  // namespace
