/*
 * Pins the rank list's cell texts at their limits: places outside 1 to 9999 become a dash, scores
 * from 1e12 on turn to exponent form, and long names are cut.
 */
#include "online/ranklist/rank_row_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(RankRowText, OutOfRangeValuesAndLongTextsStayShort) {
    EXPECT_EQ(online::PlaceText(1), "1.");
    EXPECT_EQ(online::PlaceText(9999), "9999.");
    for (const int place : {0, -5, 10000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
        EXPECT_EQ(online::PlaceText(place), "—") << place;

    EXPECT_EQ(online::ScoreText(1234567.4), "1,234,567");
    EXPECT_EQ(online::ScoreText(999999999999.0), "999,999,999,999");
    EXPECT_EQ(online::ScoreText(1e12), "1.000E+12");
    EXPECT_EQ(online::ScoreText(std::numeric_limits<double>::max()), "1.798E+308");
    EXPECT_EQ(online::ScoreText(-std::numeric_limits<double>::max()), "-1.798E+308");

    EXPECT_EQ(online::CellText("沈万三", 12), "沈万三");
    // The limit counts characters, not bytes, and includes the ellipsis: eight characters under a
    // limit of 6 keep five.
    EXPECT_EQ(online::CellText("黑龙江省哈尔滨市", 6), "黑龙江省哈…");
    EXPECT_EQ(online::CellText(std::string(300, 'W'), 12), std::string(11, 'W') + "…");
}

}  // namespace
