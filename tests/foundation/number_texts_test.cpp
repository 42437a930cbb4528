/*
 * Pins the exact text that amounts, countdowns and names turn into, and follows a label that
 * counts to its target frame by frame. The formatters round in different ways: some take a value
 * down, some cut it, some round halves away from zero, so an expected text for one cannot be
 * carried over to another. Unit words and name lists come from the language texts held by the
 * fixture, which tests extend or erase before they call the code.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/widgets.h"
#include "foundation/format/common_tools_text.h"
#include "foundation/format/money_format.h"
#include "foundation/format/num_conver_fun_tool.h"
#include "foundation/format/number_text.h"
#include "foundation/format/random_names.h"
#include "foundation/format/set_num_dynamically.h"
#include "language_fixture.h"

namespace {

class NumberTexts : public test::LanguageTest {
protected:
    NumberTexts() { AddUnits(); }
};

struct Case {
    double amount;
    const char* text;
};

// The tenth is floored after the division: 19999 is 1.9999 units and shows 1.9, while -12345 is
// -1.2345 and goes down to -1.3. A tenth of zero is not written, so -99999 ends as -10.
TEST_F(NumberTexts, UnitConverMobCutsTenthsDownAndSwitchesUnitAtAHundredMillion) {
    const Case cases[] = {
        {0, "0"},
        {5, "5"},
        {1234.4, "1,234"},
        {9999, "9,999"},
        {9999.5, "10,000"},  // the grouped whole number rounds, the unit does not start yet
        {10000, "1万"},
        {12345, "1.2万"},
        {15000, "1.5万"},
        {19999, "1.9万"},
        {99999, "9.9万"},
        {100000, "10万"},
        {123456, "12.3万"},
        {1000000, "100万"},
        {99999999, "9,999.9万"},
        {100000000, "1亿"},
        {123456789, "1.2亿"},
        {123456789012, "1,234.5亿"},
        {1e12, "10,000亿"},
        {-12345, "-1.3万"},  // taken down, so the magnitude grows
        {-99999, "-10万"},
        {-5000.5, "-5,001"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumConverFunTool::UnitConverMOB(c.amount), c.text) << c.amount;
}

TEST_F(NumberTexts, UnitConverAndUnitConverMDifferBelowTheirUnit) {
    EXPECT_EQ(NumConverFunTool::UnitConver(9999999, 1e7), "9999999");
    // 12345678 / 1e7 is 1.2345678, cut to 1.2. The amount in the line above is one short of the
    // unit and stays plain, without grouping.
    EXPECT_EQ(NumConverFunTool::UnitConver(12345678, 1e7), "1.2千万");
    EXPECT_EQ(NumConverFunTool::UnitConverM(123456789, 10000, 10000), "12,345.6万");
    EXPECT_EQ(NumConverFunTool::UnitConverM(5e6, 100, 1e6), "5百万");
    // A unit without a word falls back to the plain number.
    EXPECT_EQ(NumConverFunTool::UnitConverM(123456, 100, 1e5), "123456");
    EXPECT_EQ(NumConverFunTool::UnitConver(2e15, 1e9), "2E+15");
}

// The whole number is split into parts of 1e8, 1e4 and the rest. A part of zero is left out and
// none is filled up with zeros: 100010000 gives 1亿1万 and 100000999 gives 1亿999. The top part has
// no limit, so 1e16 shows 100000000亿.
TEST_F(NumberTexts, NumToChineseWritesEveryPartUnpadded) {
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {10000, "1万"},
        {12345, "1万2345"},
        {100000000, "1亿"},
        {100000001, "1亿1"},
        {100010000, "1亿1万"},
        {123456789, "1亿2345万6789"},
        {2500000000, "25亿"},
        {100000999, "1亿999"},
        {-12345.6, "-1万2346"},  // floored before the sign is taken
        {-0.5, "-1"},
        {1e16, "100000000亿"},
    };
    for (const auto& c : cases) EXPECT_EQ(CommonTools::NumToChinese(c.amount), c.text) << c.amount;
}

TEST_F(NumberTexts, SignedValuesAndCountdowns) {
    EXPECT_EQ(CommonTools::ValuePlusOrMinus(0), "+0");
    EXPECT_EQ(CommonTools::ValuePlusOrMinus(-3), "-3");
    EXPECT_EQ(CommonTools::ValuePlusOrMinus(std::int64_t{12}), "+12");
    EXPECT_EQ(CommonTools::ValuePlusOrMinus(2.5), "+2.5");
    EXPECT_EQ(CommonTools::ValuePlusOrMinus(-0.25), "-0.25");

    EXPECT_EQ(CommonTools::TranslateTimeFormat(90), "00:01:30");
    EXPECT_EQ(CommonTools::TranslateTimeFormat(3661), "01:01:01");
    // 90000 s is one day and 3600 s; the day stands before a point and appears only when there is
    // one.
    EXPECT_EQ(CommonTools::TranslateTimeFormat(90000), "1.01:00:00");
    EXPECT_EQ(CommonTools::TranslateTimeFormat(2.5f), "00:00:02");  // halves go to the even second
    EXPECT_EQ(CommonTools::TranslateTimeFormat(-61), "-00:01:01");
}

// From a million on, 1234567 becomes 1.23M, and decimals that are both zero are dropped, so
// 1009999 is 1M. The unit is chosen before rounding: 999999.5 becomes 1,000,000 and not 1M.
TEST_F(NumberTexts, PortMoneyCutsTwoDecimalsFromAMillionAndRoundsBelow) {
    const Case cases[] = {
        {0, "0"},           {0.5, "0.500"},       {5, "5"},
        {12.5, "12.500"},   {12.004, "12"},       {999.999, "999.999"},
        {1000, "1,000"},    {999999, "999,999"},  {999999.5, "1,000,000"},
        {1000000, "1M"},    {1009999, "1M"},      {1500000, "1.50M"},
        {1234567, "1.23M"}, {12345678, "12.34M"}, {123456789, "123.45M"},
        {1e9, "1B"},        {1e12, "1T"},         {1e15, "1a"},
        {1.5e15, "1.50a"},  {2.345e16, "23.45a"}, {1.234567e20, "123.45b"},
        {1e90, "1z"},       {1e93, "1aa"},        {std::numeric_limits<double>::max(), "179.76tttt"},
    };
    for (const auto& c : cases) EXPECT_EQ(MoneyFormat::Default(c.amount), c.text) << c.amount;
    EXPECT_EQ(MoneyFormat::Default("1500000"), "1.50M");
    EXPECT_EQ(MoneyFormat::DigitCount("1.5E+15"), 16);
    // After T the scales are a to z, then aa to zz and so on up to five letters: 130 of them, in
    // steps of three powers of ten from 15 to 402. The other five lie below.
    EXPECT_EQ(MoneyFormat::Scales().size(), 135u);
    EXPECT_EQ(MoneyFormat::Scales().at(402), "zzzzz");
}

TEST_F(NumberTexts, GroupedTextRoundsHalvesAwayFromZeroOnFifteenDigits) {
    EXPECT_EQ(NumberText::Grouped(2.5, 0), "3");
    EXPECT_EQ(NumberText::Grouped(-2.5, 0), "-3");
    EXPECT_EQ(NumberText::Grouped(-0.4, 0), "0");
    // The double nearest to 1.005 lies slightly below it. Taken to fifteen digits first, it reads
    // 1.005 again and the half rounds up.
    EXPECT_EQ(NumberText::Grouped(1.005, 2), "1.01");
    EXPECT_EQ(NumberText::Grouped(0.0004, 3), "0.000");
    EXPECT_EQ(NumberText::Grouped(999.9995, 3), "1,000.000");
    EXPECT_EQ(NumberText::Grouped(1234567.891, 1), "1,234,567.9");
    EXPECT_EQ(NumberText::General(1e15), "1E+15");
    EXPECT_EQ(NumberText::General(123456789012345), "123456789012345");
    EXPECT_EQ(NumberText::General(0.1 + 0.2), "0.3");
}

TEST_F(NumberTexts, MissingUnitWordShowsThePlainNumberAndIsReported) {
    texts.erase("tx_code_unitW");
    EXPECT_EQ(NumConverFunTool::UnitConverMOB(12345), "12345");
    ASSERT_EQ(runtime->Failures().size(), 1u);
    EXPECT_NE(runtime->Failures()[0].what.find("tx_code_unitW"), std::string::npos);
    runtime->ClearFailures();
}

TEST_F(NumberTexts, NamesAreDrawnFromListsFilledOnFirstUse) {
    // One entry per list makes the random draw certain.
    AddText("provinceNames", "江州");
    AddText("tx_ui_bankrollName", "通济钱庄");
    AddText("netFirstName", "小舟");
    AddText("netLastName", "渡口");
    // Nothing has filled the lists yet: a bank founded in the first second still gets a name.
    EXPECT_EQ(CommonTools::GetBankName(), "通济钱庄");
    EXPECT_EQ(CommonTools::GetProviceName(), "江州");
    EXPECT_EQ(CommonTools::GetNetName(), "渡口小舟");
    // A list that was filled is not filled again.
    auto& banks = RandomNameLists::Instance().listBankName;
    // False means that nothing was added; a second filling would have left two entries.
    EXPECT_FALSE(FillNameListIfEmpty(banks, "tx_ui_bankrollName"));
    EXPECT_EQ(banks.size(), 1u);
}

TEST_F(NumberTexts, NameListsSplitAtBothCommasAndKeepEmptyPieces) {
    const auto names = SplitNameList("甲,乙，丙,,丁");
    EXPECT_EQ(names, (std::vector<std::string>{"甲", "乙", "丙", "", "丁"}));
}

class CountingNumber : public test::LanguageTest {
protected:
    // root must be declared before label, which takes it as parent and is destroyed first.
    engine::Panel root{nullptr, "root"};
    engine::Label label{&root, "label"};

    void Count(int target, float seconds, float base) {
        runtime->Routines().Start(label, SetNumDynamically::SetNumByAdding(target, seconds, label, "¥", base));
    }
};

TEST_F(CountingNumber, CountsOneStepPerFrameAndEndsOnTheTarget) {
    Count(100, 0.1f, 0);  // five frames' worth of steps of 20
    // The first step is taken inside Start(), before a frame has passed. The ten frames further
    // down are more than the three steps left need, so they also show that the count stops at 100.
    EXPECT_EQ(label.GetText(), "¥20");
    Frame();
    EXPECT_EQ(label.GetText(), "¥40");
    Frames(10);
    EXPECT_EQ(label.GetText(), "¥100");
    EXPECT_EQ(runtime->Routines().Count(), 0u);

    // From 50 to 10 the distance is -40, so each of the five steps takes off 8.
    Count(10, 0.1f, 50);  // down
    EXPECT_EQ(label.GetText(), "¥42");
    Frames(10);
    EXPECT_EQ(label.GetText(), "¥10");
}

TEST_F(CountingNumber, ZeroTimeOrNoDistanceEndsAtOnce) {
    Count(70, 0, 3);
    EXPECT_EQ(label.GetText(), "¥70");
    Count(5, 1, 5);
    EXPECT_EQ(label.GetText(), "¥5");
    Frame();
    EXPECT_EQ(runtime->Routines().Count(), 0u);
}

}  // namespace
