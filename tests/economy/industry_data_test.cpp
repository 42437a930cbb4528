// The arithmetic of one industry: building, upgrades, downgrades, the sale, subsidies and the yearly draw.
#include <gtest/gtest.h>

#include <cmath>

#include "content_runtime.h"
#include "economy/industry/industry_data.h"

namespace {

using economy::IncomeDraw;
using economy::IndustryData;

class IndustryDataTest : public test::ContentRuntimeTest {
protected:
    /// A fresh industry of the given price and rates, built to level 1.
    static IndustryData Built(float price, float low = -0.1f, float high = 0.2f) {
        IndustryData industry;
        industry.ID = 9999;
        industry.price = price;
        industry.income_min = low;
        industry.income_max = high;
        industry.stop_K = 0.7f;
        industry.sale_K = 0.3f;
        industry.Init();
        return industry;
    }
};

TEST_F(IndustryDataTest, BuildingCostsTheFirstStepAndEachUpgradeAddsItsOwn) {
    IndustryData industry = Built(20000);
    EXPECT_EQ(industry.cur_level, 1);
    EXPECT_DOUBLE_EQ(industry.cur_Value, 20000);
    EXPECT_EQ(industry.cur_Upleve_Round, 0);  // the build is not one of the year's upgrades
    const double steps[] = {20000, 40000, 80000, 160000, 320000, 640000, 1280000, 2560000, 5120000};
    double value = 20000;
    for (const double step : steps) {
        EXPECT_DOUBLE_EQ(industry.GetUpCost(), step);
        industry.UpLevel();
        value += step;
        EXPECT_DOUBLE_EQ(industry.cur_Value, value);
    }
    EXPECT_EQ(industry.cur_level, 10);
    EXPECT_DOUBLE_EQ(industry.GetUpCost(), 0) << "no step is priced beyond level 10";
    EXPECT_EQ(industry.cur_Upleve_Round, 9);
}

TEST_F(IndustryDataTest, CostsAreFormedInSinglePrecision) {
    // 2e8 × 256 is exact in a float; 123456789 is not, and the float product is floored.
    IndustryData industry = Built(123456789.0f);
    EXPECT_DOUBLE_EQ(industry.cur_Value, static_cast<double>(123456789.0f));
    EXPECT_NE(industry.cur_Value, 123456789.0);
}

TEST_F(IndustryDataTest, DowngradePaysTheLastStepLessCarriedLosses) {
    struct Case {
        double carried;
        double earn, valueAfter, carriedAfter;
    };
    // Level 3 of a 20,000 industry: the last step added 40,000.
    const Case cases[] = {
        {0, 40000, 40000, 0},
        {-10000, 30000, 40000, 0},   // the step exceeds the loss: the difference is paid, the loss cleared
        {-50000, 0, 40000, -10000},  // the loss exceeds the step: nothing paid, the loss shrinks
        {-40000, 0, 40000, 0},       // exactly equal: nothing paid and nothing owed
    };
    for (const Case& c : cases) {
        IndustryData industry = Built(20000);
        industry.UpLevel();
        industry.UpLevel();
        industry.cur_Incom = c.carried;
        EXPECT_DOUBLE_EQ(industry.GetDownEarn(), c.earn) << c.carried;
        industry.DownLevel();
        EXPECT_EQ(industry.cur_level, 2);
        EXPECT_DOUBLE_EQ(industry.cur_Value, c.valueAfter) << c.carried;
        EXPECT_DOUBLE_EQ(industry.cur_Incom, c.carriedAfter) << c.carried;
    }
    IndustryData single = Built(20000);
    EXPECT_DOUBLE_EQ(single.GetDownEarn(), 0) << "a level-1 industry has nothing to downgrade";
}

TEST_F(IndustryDataTest, SaleAndSubsidyFollowTheCarriedBalance) {
    IndustryData industry = Built(100000);
    industry.cur_Incom = -25000;
    EXPECT_DOUBLE_EQ(industry.GetSaleMoney(), 75000);
    EXPECT_DOUBLE_EQ(industry.GetRealVale(), 75000);
    industry.SupIndustry(10000);
    EXPECT_DOUBLE_EQ(industry.cur_Incom, -15000);
    industry.SupIndustry(1e9);
    EXPECT_DOUBLE_EQ(industry.cur_Incom, 0) << "a subsidy never becomes a credit";
    IndustryData nothing;
    EXPECT_DOUBLE_EQ(nothing.GetSaleMoney(), 0);
}

TEST_F(IndustryDataTest, YearlyDrawPaysGainsAndCarriesLosses) {
    engine::Random random(7);
    // The value is a double and the rate a float: their product is formed in double and floored, so a
    // rate of -0.1f (a little more than a tenth) loses 10,001 on 100,000.
    auto yearOf = [](double value, float rate) { return std::floor(value * static_cast<double>(rate)); };
    IndustryData industry = Built(100000, 0.1f, 0.1f);
    IncomeDraw draw;
    EXPECT_DOUBLE_EQ(industry.GetIncome(draw, random), yearOf(100000, 0.1f));

    // A loss is carried; a later gain pays only what exceeds it.
    IndustryData losing = Built(100000, -0.1f, -0.1f);
    EXPECT_DOUBLE_EQ(losing.GetIncome(draw, random), 0);
    EXPECT_DOUBLE_EQ(losing.cur_Incom, -10001);
    losing.income_min = losing.income_max = 0.25f;
    EXPECT_DOUBLE_EQ(losing.GetIncome(draw, random), 25000 - 10001);
    EXPECT_DOUBLE_EQ(losing.cur_Incom, 0);

    // A draw that exactly cancels the carried loss pays nothing and carries nothing.
    IndustryData even = Built(100000, 0.1f, 0.1f);
    even.cur_Incom = -yearOf(100000, 0.1f);
    EXPECT_DOUBLE_EQ(even.GetIncome(draw, random), 0);
    EXPECT_DOUBLE_EQ(even.cur_Incom, 0);
}

TEST_F(IndustryDataTest, FirstYearEarnsTheTopRateWithoutBonuses) {
    engine::Random random(7);
    IndustryData industry = Built(100000, -0.15f, 0.3f);
    industry.ID = 1003;
    IncomeDraw draw;
    draw.firstYear = true;
    draw.talentBonus = 0.5;
    draw.bonus1003 = 0.5;
    EXPECT_DOUBLE_EQ(industry.GetIncome(draw, random), std::floor(100000 * static_cast<double>(0.3f)));
}

TEST_F(IndustryDataTest, ProtectedYearIsRedrawnAndCarriedNotPaid) {
    engine::Random random(11);
    IncomeDraw draw;
    IndustryData plain = Built(100000, -0.5f, -0.5f);
    EXPECT_DOUBLE_EQ(plain.GetIncome(draw, random), 0);
    EXPECT_DOUBLE_EQ(plain.cur_Incom, -50000) << "unprotected, the year crosses the line";

    // Protected, the year that would cross the line is drawn again from [0, income_max]: here no deeper
    // than the first draw, and carried rather than paid.
    draw.protect = true;
    IndustryData guarded = Built(100000, -0.5f, -0.5f);
    EXPECT_DOUBLE_EQ(guarded.GetIncome(draw, random), 0);
    EXPECT_GE(guarded.cur_Incom, -50000);
    EXPECT_LE(guarded.cur_Incom, 0);
}

TEST_F(IndustryDataTest, LossLineClosesBelowSeventyPercent) {
    IndustryData industry = Built(100000);
    industry.cur_Incom = -30000;
    EXPECT_TRUE(industry.CheckOpenState(0)) << "exactly at the line stays open";
    industry.cur_Incom = -30001;
    EXPECT_FALSE(industry.CheckOpenState(0));
    industry.cur_Incom = -20001;
    EXPECT_FALSE(industry.CheckOpenState(10)) << "a broken rate of 10 % raises the line to 80 %";
}

TEST_F(IndustryDataTest, TypeNamesAreExact) {
    EXPECT_EQ(economy::IndustryDataDBModel::ParseType("Farmer"), core::ChildPropertyType::Farmer);
    EXPECT_EQ(economy::IndustryDataDBModel::ParseType("farmer"), core::ChildPropertyType::None);
    EXPECT_EQ(economy::IndustryDataDBModel::ParseType(""), core::ChildPropertyType::None);
}

}  // namespace
