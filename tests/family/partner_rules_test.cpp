// The partner rules that need no life: good feeling, set levels, jealousy, pacify prices, short skill
// texts and skill parameter texts.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "family/partners/fere_formulas.h"
#include "family/partners/fere_string_to_struct.h"

namespace family {
namespace {

TEST(GoodFeeling, StaysBelowTheWeddingUntilMarried) {
    struct Case {
        int current, gain;
        bool married;
        int expected;
    };
    for (const auto& c : std::vector<Case>{{97, 5, false, 99},  // never above 99 while dating
                                           {97, 10, false, 99},
                                           {98, 0, false, 98},
                                           {40, 25, false, 65},
                                           {3, -10, false, 0},   // never below 0
                                           {99, 7, true, 100}})  // a married partner is 100
        EXPECT_EQ(NextGoodFeeling(c.current, c.gain, c.married), c.expected) << c.current << "+" << c.gain;
}

TEST(SetLevel, HarmonyLevelRisesPerStepAndStopsAtFour) {
    struct Case {
        int count, step, level;
    };
    for (const auto& c :
         std::vector<Case>{{5, 6, 1}, {6, 6, 2}, {12, 6, 3}, {30, 6, 4}, {9, 0, 1}, {2, -1, -1}, {0, 3, 1}})
        EXPECT_EQ(HarmonyLevel(c.count, c.step), c.level) << c.count << " at step " << c.step;
}

TEST(SetLevel, FlowersCountWholeSets) {
    EXPECT_EQ(SetCount(5, 6), 0);
    EXPECT_EQ(SetCount(12, 6), 2);
    EXPECT_EQ(SetCount(3, 3), 1);
    EXPECT_EQ(SetCount(7, 0), 0);
    EXPECT_EQ(SetCount(2, -1), -2);
}

TEST(Jealousy, ChanceGrowsWithSpousesAndNeverGoesNegative) {
    EXPECT_DOUBLE_EQ(AnnoyChance(2, 0, 0), 0.10);
    EXPECT_DOUBLE_EQ(AnnoyChance(4, 0, 0), 0.20);
    // Set members calm the house by 0.13 for each member beyond whole sets of three.
    EXPECT_NEAR(AnnoyChance(4, 1, 0), 0.07, 1e-12);
    EXPECT_DOUBLE_EQ(AnnoyChance(4, 3, 0), 0.20);
    // Partner 1003 at a strong level takes the chance to nothing, not below.
    EXPECT_DOUBLE_EQ(AnnoyChance(2, 0, -0.5), 0.0);
}

TEST(Jealousy, PacifyingQuadruplesWithEachAnnoyance) {
    EXPECT_DOUBLE_EQ(PacifyCost(1, 0, 0), 1000);
    EXPECT_DOUBLE_EQ(PacifyCost(2, 0, 0), 4000);
    EXPECT_DOUBLE_EQ(PacifyCost(3, 0, 0), 16000);
    // A talent cut of 10 % and an heirloom cut of 20 points.
    EXPECT_DOUBLE_EQ(PacifyCost(1, -20, -0.1), 700);
}

TEST(ShortSkillText, SignsSmallValues) {
    EXPECT_EQ(ShortSkillValueText(100, false), "+100");
    EXPECT_EQ(ShortSkillValueText(-3, false), "-3");
    EXPECT_EQ(ShortSkillValueText(0, false), "+0");
    EXPECT_EQ(ShortSkillValueText(1.5, false), "+1.5");
    EXPECT_EQ(ShortSkillValueText(2, true), "2");
}

TEST(SummaryType, OnlyPayingPartnersCountAsMoney) {
    for (const int id : {1004, 3001, 3003, 3005, 3012})
        EXPECT_EQ(SummaryTypeOf(id), core::SummaryHintType::Money) << id;
    for (const int id : {1001, 1002, 2001, 3006, 3007, 3008})
        EXPECT_EQ(SummaryTypeOf(id), core::SummaryHintType::None) << id;
}

TEST(SkillParameters, ParseByNumberLevelAndType) {
    std::vector<FereStringToStruct> list;
    AppendFereParams(list, "1_1_int_5；1_2_int_8;2_3_float_0.5;");
    ASSERT_EQ(list.size(), 4u);  // the trailing ";" leaves one empty entry
    EXPECT_EQ(FindFereParam(list, 1, 2)->GetValue<int>(), 8);
    EXPECT_FLOAT_EQ(FindFereParam(list, 2, 3)->GetValue<float>(), 0.5f);
    const auto& empty = list.back();
    EXPECT_EQ(empty.skillID, 1);
    EXPECT_EQ(empty.levelID, 1);
    EXPECT_EQ(empty.structType, StructType::None);
    // The empty entry comes after the real one, so it changes no look-up.
    EXPECT_EQ(FindFereParam(list, 1, 1)->GetValue<int>(), 5);
    EXPECT_EQ(FindFereParam(list, 3, 1), nullptr);
}

TEST(SkillParameters, AWrongTypeWordReadsAsNothingAndAShortEntryIsAFault) {
    std::vector<FereStringToStruct> list;
    AppendFereParams(list, "1_1_Double_30");
    EXPECT_EQ(list.front().structType, StructType::None);
    EXPECT_EQ(list.front().GetValue<double>(), 0.0);
    EXPECT_THROW(AppendFereParams(list, "1_1_double"), std::invalid_argument);
    // Reading with another type than the word says is a table fault too.
    AppendFereParams(list, "1_2_double_30");
    EXPECT_THROW(FindFereParam(list, 1, 2)->GetValue<int>(), std::bad_cast);
}

}  // namespace
}  // namespace family
