/*
 * Pins the exact results of the number, random, scrambled-number and text helpers, including what
 * they do with input that is out of range or malformed. Each test calls plain functions or builds
 * its own objects, so the tests share nothing and can run in any order.
 */
#include "engine/numbers.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/random.h"
#include "engine/scrambled.h"
#include "engine/text.h"

namespace {

TEST(Numbers, ConversionsRoundAsNamedAndSaturate) {
    struct Case {
        double value;
        int nearest, floor, trunc;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values beyond the range of
    // int stop at its limit, and NaN becomes 0.
    const Case cases[] = {
        {2.5, 2, 2, 2},
        {3.5, 4, 3, 3},
        {-2.5, -2, -3, -2},
        {-0.4, 0, -1, 0},
        {1e20, INT32_MAX, INT32_MAX, INT32_MAX},
        {-1e20, INT32_MIN, INT32_MIN, INT32_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::RoundToInt(c.value), c.nearest) << c.value;
        EXPECT_EQ(engine::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(engine::TruncToInt(c.value), c.trunc) << c.value;
    }
    EXPECT_EQ(engine::RoundToLong(4.5e18), 4500000000000000000LL);
    EXPECT_EQ(engine::FloorToLong(1e19), INT64_MAX);
}

TEST(Numbers, TextsAreLocaleFree) {
    EXPECT_EQ(engine::FormatDouble(0.1 + 0.2), "0.3");
    EXPECT_EQ(engine::FormatDouble(1234567.25), "1234567.25");
    EXPECT_EQ(engine::FormatDouble(2e11), "200000000000");
    EXPECT_EQ(engine::FormatDouble(-0.0), "0");
    EXPECT_EQ(engine::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(engine::ParseDouble(" 1.5e3 "), 1500.0);
    EXPECT_FALSE(engine::ParseDouble("1,5"));
    EXPECT_EQ(engine::ParseLong("-42"), -42);
    EXPECT_FALSE(engine::ParseLong("12.0"));
}

TEST(Random, RangesAndReplay) {
    engine::Random a(7), b(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int value = a.Range(3, 6);
        // Equal seeds give equal sequences only while both generators draw equally often, so b
        // draws here once for each draw of a.
        EXPECT_EQ(value, b.Range(3, 6));
        EXPECT_GE(value, 3);
        EXPECT_LT(value, 6);
        sawLow |= value == 3;
        sawHigh |= value == 5;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty integer range gives its lower bound. Unlike the integer form, the float form below
    // is allowed to return its upper bound.
    EXPECT_EQ(a.Range(5, 5), 5);
    const float f = a.Range(1.0f, 2.0f);
    EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
}

TEST(Scrambled, BehavesAsAPlainNumber) {
    engine::Scrambled<long long> cash = 100000;
    cash += 2500;
    cash -= 500;
    EXPECT_EQ(cash, 102000);
    engine::Scrambled<double> rate = 0.25;
    engine::Scrambled<double> copy = rate;
    EXPECT_EQ(copy.Get(), 0.25);
}

TEST(Text, CountsAndCutsByCodePoint) {
    EXPECT_EQ(engine::Utf8Length("浮生账ab"), 5u);
    EXPECT_EQ(engine::Utf8Substr("浮生账ab", 1, 3), "生账a");
    EXPECT_EQ(engine::Utf8Substr("浮生", 5), "");
}

TEST(Text, FormatFillsInOnePass) {
    // The filled-in {1} is not scanned again; below, a placeholder with no argument stays as
    // written.
    EXPECT_EQ(engine::Format("{0}年赚了{1}", {"{1}", "十万"}), "{1}年赚了十万");
    EXPECT_EQ(engine::Format("{2}与{0}", {"甲"}), "{2}与甲");
}

TEST(Text, UnescapeAsARegexUnescape) {
    EXPECT_EQ(engine::Unescape(R"(a\nb\tc\\d\u4e07\x41\q)"), "a\nb\tc\\d万Aq");
    EXPECT_EQ(engine::Unescape(R"(end\)"), "end\\");
}

TEST(Text, RichTextKeepsColourBoldAndLinksOnly) {
    // The alpha pair moves from the end to the front: FF0000FF becomes FFFF0000.
    EXPECT_EQ(engine::RichToStyled("<color=#FF0000FF>赚</color><b>了</b>"),
              "<font color=\"#FFFF0000\">赚</font><b>了</b>");
    EXPECT_EQ(engine::RichToStyled("<img src=x>&"), "&lt;img src=x&gt;&amp;");
    EXPECT_EQ(engine::RichToStyled("<b>open"), "<b>open</b>");
    EXPECT_EQ(engine::PlainToStyled("<b>名</b>"), "&lt;b&gt;名&lt;/b&gt;");
}

}  // namespace
