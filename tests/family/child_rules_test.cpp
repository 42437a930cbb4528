// The child rules that need no life: effective values, the show value, raises, manager coefficients,
// the grow-up choice, the game-over family code and the reputation remark.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "family/children/child_formulas.h"
#include "family/mood/remarks.h"

namespace family {
namespace {

TEST(ChildValues, EffectiveValueIsAtLeastOne) {
    EXPECT_DOUBLE_EQ(EffectiveValue(40, 10, 200), 250);
    EXPECT_DOUBLE_EQ(EffectiveValue(-30, 5, 0), 1);
}

TEST(ChildValues, ShowValueFollowsTheLogCurveUpToOne) {
    EXPECT_NEAR(ShowValue(1), 0.0036744, 1e-6);  // the radar of a child with all values 1
    EXPECT_NEAR(ShowValue(1400), 1.0f, 1e-6);    // 1,400 fills the radar
    EXPECT_FLOAT_EQ(ShowValue(100000), 1.0f);
    EXPECT_GE(ShowValue(408), 0.6f);  // the best child of a good upbringing reaches the high band
    EXPECT_LT(ShowValue(400), 0.6f);
}

TEST(ChildValues, SalaryRaisesStayBetweenTwoAndThirtyPercent) {
    EXPECT_NEAR(SalaryRaiseRate(100, 10), 100.0 / 2200, 1e-12);
    EXPECT_DOUBLE_EQ(SalaryRaiseRate(100, 20), 0.02);
    EXPECT_DOUBLE_EQ(SalaryRaiseRate(5000, 10), 0.3);
}

TEST(ChildValues, ManagerCoefficient) {
    EXPECT_DOUBLE_EQ(ManagerCoefficient(500, 150, 150), 0.2);
    EXPECT_DOUBLE_EQ(ManagerCoefficient(500, 350, 350), -0.2);
    EXPECT_NEAR(ManagerCoefficient(1, 350, 350), -0.699, 1e-12);  // its lowest possible value
    EXPECT_DOUBLE_EQ(ManagerCoefficient(5000, 150, 150), 1.0);
}

TEST(ChildValues, ManagerLinesShowFlooredPercents) {
    EXPECT_EQ(SignedPercentFloor(0.237), "+23");
    EXPECT_EQ(SignedPercentFloor(0), "+0");
    EXPECT_EQ(SignedPercentFloor(-0.021), "-3");
    // The bank's summary line turns the coefficient into the change of its risk.
    EXPECT_EQ(BankRiskChangeText(-0.03), "+1.8");
    EXPECT_EQ(BankRiskChangeText(0.237), "-13.8");
}

TEST(GrowUpChoice, OffersWhatCashCovers) {
    const std::array<double, 4> costs{100, 5100, 50100, 500100};
    struct Case {
        double cash;
        int allowed;
    };
    for (const auto& c : std::vector<Case>{{0, 0}, {5099, 0}, {5100, 1}, {60000, 2}, {1e9, 3}})
        EXPECT_EQ(GrowUpChoice::HighestAllowed(costs, c.cash), c.allowed) << c.cash;
}

TEST(GrowUpChoice, TapsAndRefreshes) {
    const std::array<double, 4> costs{0, 5000, 50000, 500000};
    // An unaffordable tap falls to the highest affordable toggle...
    EXPECT_EQ(GrowUpChoice::ToggleAfterTap(3, 0, costs, 60000), 2);
    EXPECT_EQ(GrowUpChoice::ToggleAfterTap(1, 0, costs, 60000), 1);
    // ...but the toggle already accepted stays, so a refresh can leave type 4 standing.
    EXPECT_EQ(GrowUpChoice::ToggleAfterTap(3, 3, costs, 60000), 3);
    EXPECT_EQ(GrowUpChoice::RefreshedType(4, costs, 60000), 4);
    // With cash at most C₁ every type falls to type 1; at most C₂, to type 2 at most.
    EXPECT_EQ(GrowUpChoice::RefreshedType(4, costs, 0), 1);
    EXPECT_EQ(GrowUpChoice::RefreshedType(4, costs, 5000), 2);
    EXPECT_EQ(GrowUpChoice::RefreshedType(4, costs, 50000), 3);
    EXPECT_EQ(GrowUpChoice::RefreshedType(2, costs, 50000), 2);
    // Grey: every toggle above the higher of the affordable one and the current type.
    EXPECT_TRUE(GrowUpChoice::Grey(3, 1, costs, 60000));
    EXPECT_FALSE(GrowUpChoice::Grey(3, 4, costs, 60000));
}

TEST(ChildEvaluateCode, ByChildrenAssetsSpousesAndBestChild) {
    struct Case {
        int children;
        double assets;
        int spouses;
        float best;
        int code;
    };
    for (const auto& c : std::vector<Case>{{0, 10'000'000, 0, 0, 1100},
                                           {0, 5e6, 1, 0, 1001},
                                           {0, 2e8, 2, 0, 1201},
                                           {1, 100'000'000, 1, 0.6f, 2229},
                                           {1, 1e8, 1, 0.59f, 2219},
                                           {1, 0, 0, 0, 2009},
                                           {7, 50'000'000, 4, 0.1f, 4103},
                                           {7, 5e7, 3, 0.1f, 4102},
                                           {7, 2e8, 2, 0.1f, 4219},
                                           {7, 2e8, 4, 0.7f, 4223},
                                           {3, 2e8, 1, 0.2f, 3212},
                                           {6, 2e8, 5, 0.9f, 3229},
                                           {2, 1e6, 9, 0, 3009}})
        EXPECT_EQ(ChildEvaluateCode(c.children, c.assets, c.spouses, c.best), c.code)
            << c.children << " children, " << c.assets << ", " << c.spouses << " spouses";
}

TEST(Remark, TheLastReachedThresholdFromTheEnd) {
    const std::vector<int> thresholds{0, 1000, 3000};
    EXPECT_EQ(RemarkCode(thresholds, -50), 1);
    EXPECT_EQ(RemarkCode(thresholds, 999), 1);
    EXPECT_EQ(RemarkCode(thresholds, 1000), 2);
    EXPECT_EQ(RemarkCode(thresholds, 9999), 3);
    EXPECT_EQ(RemarkCode({3000, 0, 1000}, 2000), 3);  // out of order: the last listed that is reached
}

}  // namespace
}  // namespace family
