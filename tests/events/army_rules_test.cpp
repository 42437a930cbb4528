// The army's rules on plain values: the fight formula, the lucks of the general roll, the drift of the
// weakness ranking, the grade words and the price of a roll.
#include <gtest/gtest.h>

#include "events/army/army_fight.h"

namespace {

using namespace events;

// All properties get the same value, so their mean is that value and the tests can state a
// general's strength as one number.
GeneralData General(double strength) {
    GeneralData general;
    general.property.fill(strength);
    return general;
}

// Each chosen type is paired with its rank. The generals are borrowed pointers, so callers keep
// them in named variables that outlive the fight. The count is read from the input's own list,
// since the parameter has been moved from by then.
FightInput Input(std::vector<FightInput::ChosenType> types, std::vector<const GeneralData*> generals) {
    FightInput input;
    input.types = std::move(types);
    input.generals = std::move(generals);
    input.generalIDs = static_cast<int>(input.generals.size());
    input.enemyFightValue = 20000.7;
    input.cost = 1e9;
    input.winCoefficient = 0.7;
    input.failCoefficient = 0.05;
    return input;
}

TEST(ArmyFight, StrengthsMakeTheExpectationAndRanksTheOvercome) {
    engine::Random rng(1);
    // One type, one general: G x 1.08 = 50 puts the cube at zero and S at 1.8.
    const GeneralData fifty = General(50 / 1.08);
    const FightOutcome even = ComputeFight(Input({{ArmyType::Type1, 1}}, {&fifty}), rng);
    EXPECT_NEAR(even.P, 0, 1e-12);
    EXPECT_DOUBLE_EQ(even.S, 1.8);
    EXPECT_DOUBLE_EQ(even.C, 6.05);
    // The enemy's 20000.7 is reported without its fraction; rounding to the nearest would give
    // 20001.
    EXPECT_EQ(even.fightValue_enemy, 20000);

    const GeneralData weak = General(5);
    const FightOutcome floor = ComputeFight(Input({{ArmyType::Type2, 8}}, {&weak}), rng);
    // A strength of 5 × 1.08 = 5.4 lies far below the 50 that gives S = 1.8, so S rests on its
    // floor. That floor is what keeps the fight value above zero for the weakest army.
    EXPECT_EQ(floor.S, 0.01);
    EXPECT_DOUBLE_EQ(floor.C, 2.2);
    EXPECT_GT(floor.fightValue_self, 0);
    EXPECT_FALSE(floor.win);
}

TEST(ArmyFight, FourGeneralsOfMeanSeventyOnRanksOneToThreeReachAboutThirtyThousand) {
    engine::Random rng(2);
    const GeneralData seventy = General(70);
    const FightOutcome fight = ComputeFight(Input({{ArmyType::Type1, 1}, {ArmyType::Type2, 2}, {ArmyType::Type3, 3}},
                                                  {&seventy, &seventy, &seventy, &seventy}),
                                            rng);
    // The draws may move the value by 6 percent, from 29140 to 32860. Even the lowest of these
    // beats the enemy's 20000, so the win below does not hang on the seed.
    EXPECT_NEAR(fight.fightValue_self, 31000, 31000 * 0.06);
    EXPECT_TRUE(fight.win);
    // A won fight pays the winning share of an asset a few times the cost.
    EXPECT_GT(fight.fightAsset, 1e9);
}

TEST(ArmyFight, EqualFightValuesLose) {
    engine::Random rng(3);
    const GeneralData general = General(70);
    FightInput input = Input({{ArmyType::Type1, 1}}, {&general});
    input.enemyFightValue = 1e12;
    const FightOutcome lost = ComputeFight(input, rng);
    EXPECT_FALSE(lost.win);
    // Three generators with the same seed replay the same draws. The second fight finds the
    // player's own value, which then becomes the enemy's, and the third meets it as an exact tie.
    // Reusing one generator would continue its sequence and miss the tie.
    engine::Random again(3);
    input.enemyFightValue = ComputeFight(input, again).fightValue_self;
    engine::Random replay(3);
    EXPECT_FALSE(ComputeFight(input, replay).win);
}

TEST(ArmyRoll, EachRollOfASlotDoublesAndAResetSlotStartsAgain) {
    std::vector<ArmyFightAsk_GeneralItem_Data> slots = FreshGeneralSlots();
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[0].state, ArmyAddGeneralItemState::WaitAdd);
    EXPECT_EQ(slots[3].state, ArmyAddGeneralItemState::Hide);
    slots[0].round = 3;
    // In round 3 the price has doubled twice: 5e6, 1e7, 2e7.
    EXPECT_EQ(slots[0].GetRollCost(5e6), 2e7);
    EXPECT_EQ(FreshGeneralSlots()[0].GetRollCost(5e6), 5e6);
}

TEST(ArmyRoll, LuckOfTheCostAndTheDrawPickTheQuality) {
    std::vector<ArmyInvestLuckyValueData> invest(3);
    invest[0].investValue = 0, invest[0].luckyValue = 0;
    invest[1].investValue = 1e9, invest[1].luckyValue = 5;
    invest[2].investValue = 5e9, invest[2].luckyValue = 10;
    // A row counts from its own cost up to the next row's: 9.99e8 stays in the first, 1e9 is
    // already in the second, and a cost beyond the table keeps the last luck.
    EXPECT_EQ(InvestLuck(invest, 9.99e8), 0);
    EXPECT_EQ(InvestLuck(invest, 1e9), 5);
    EXPECT_EQ(InvestLuck(invest, 1e12), 10);

    std::vector<ArmyQualityLuckyValueData> quality(3);
    quality[0].luckyValue = 20, quality[0].quality = ArmyGeneralQuality::Green;
    quality[1].luckyValue = 70, quality[1].quality = ArmyGeneralQuality::Blue;
    quality[2].luckyValue = 105, quality[2].quality = ArmyGeneralQuality::Orange;
    // Cost luck and draw are added and matched against the thresholds: 0 + 19 misses 20 and stays
    // White, 0 + 99 passes 70 but not 105, and 10 + 95 reaches 105 exactly. Without luck from the
    // cost, a draw of 99 cannot give Orange.
    EXPECT_EQ(QualityOf(quality, 0, 19), ArmyGeneralQuality::White);
    EXPECT_EQ(QualityOf(quality, 0, 99), ArmyGeneralQuality::Blue);
    EXPECT_EQ(QualityOf(quality, 10, 95), ArmyGeneralQuality::Orange);
}

TEST(ArmyRanking, NoSwingKeepsTheOrderAndRanksAreNumberedFromOne) {
    std::vector<ArmyTypeData> ranking(4);
    for (int i = 0; i < 4; ++i) {
        ranking[static_cast<std::size_t>(i)].ID = 1001 + i;
        ranking[static_cast<std::size_t>(i)].index = i + 1;
    }
    engine::Random rng(4);
    DriftRanking(ranking, 0, rng);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ranking[static_cast<std::size_t>(i)].ID, 1001 + i);
        EXPECT_EQ(ranking[static_cast<std::size_t>(i)].index, i + 1);
    }
    // With a swing the new order depends on the draws, so two things are checked that hold for any
    // order: no type is lost or doubled, and the indexes again run from 1 to 4 by place.
    DriftRanking(ranking, 5, rng);
    std::vector<int> ids;
    for (const auto& type : ranking) ids.push_back(type.ID);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{1001, 1002, 1003, 1004}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ranking[static_cast<std::size_t>(i)].index, i + 1);
}

TEST(ArmyWords, AValueBelowTheFirstGradeTakesTheFirstWord) {
    std::vector<ArmyResultLvData> rows(3);
    rows[0].name = "low", rows[0].compareValue = -50000;
    rows[1].name = "close", rows[1].compareValue = 1;
    rows[2].name = "high", rows[2].compareValue = 8000;
    EXPECT_EQ(GradeWordKey(rows, -1e9), "low");
    // Each grade begins at its own value: 0 is still "low" because "close" starts at 1. An empty
    // table gives an empty key instead of reading a first row that is not there.
    EXPECT_EQ(GradeWordKey(rows, 0), "low");
    EXPECT_EQ(GradeWordKey(rows, 1), "close");
    EXPECT_EQ(GradeWordKey(rows, 1e9), "high");
    EXPECT_EQ(GradeWordKey({}, 5), "");
}

TEST(ArmyWords, QualityColoursAreOpaqueAndUnknownQualitiesWhite) {
    EXPECT_EQ(QualityColor(ArmyGeneralQuality::None), "FFFFFFFF");
    // The opacity is the last pair of the eight hex digits, which is what substr(6) cuts out.
    for (auto q : {ArmyGeneralQuality::White, ArmyGeneralQuality::Orange}) EXPECT_EQ(QualityColor(q).substr(6), "FF");
}

}  // namespace
