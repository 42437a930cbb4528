// Small rules of the economy that need no life: typed amounts, room prices, asset grades, the bank's
// year, house reputation and the house tree.
#include <gtest/gtest.h>

#include <limits>

#include "content_runtime.h"
#include "economy/asset/asset_level.h"
#include "economy/bank/bank_area.h"
#include "economy/common/format_items.h"
#include "economy/common/typed_amount.h"
#include "economy/house/house_data.h"
#include "economy/warehouse/buy_pack_room.h"

namespace {

// Checks rule functions of the economy against fixed numbers, without starting a life. Most tests
// call a function directly with values at a band edge, a rounding tie or an overflow, where a
// small change of the rule shows first. The house tree is different: it reads rows of the game's
// content, so it runs on the content runtime and calls Init before looking at them.
TEST(TypedAmount, AnythingTypedStaysWithinThePanelsBound) {
    struct Case {
        const char* text;
        std::int64_t maximum, expected;
    };
    // The sign survives overflow: a huge positive number gives the maximum, a huge negative one 0.
    // Text that is not wholly a whole number counts as 0, so 12abc does not become 12. A maximum
    // of zero or less also gives 0, never a negative amount.
    const Case cases[] = {
        {"12", 100, 12},   {"  7 ", 100, 7},
        {"150", 100, 100}, {"99999999999999999999999999", 100, 100},  // too large for any integer: the maximum
        {"-5", 100, 0},    {"-99999999999999999999999999", 100, 0},
        {"abc", 100, 0},   {"12abc", 100, 0},
        {"1e9", 100, 0},   {"", 100, 0},
        {"5", 0, 0},       {"5", -3, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(economy::ReadTypedAmount(c.text, c.maximum), c.expected) << c.text;
    EXPECT_DOUBLE_EQ(economy::ReadTypedFraction("2.5", 10), 2.5);
    // NaN compares false with every bound, so clamping by comparisons alone could let it through;
    // it has to read as 0.
    EXPECT_DOUBLE_EQ(economy::ReadTypedFraction("nan", 10), 0);
    EXPECT_DOUBLE_EQ(economy::ReadTypedFraction("1e400", 10), 10);
    EXPECT_DOUBLE_EQ(economy::ReadTypedFraction("-1", 10), 0);
}

TEST(PackRoom, UnitPriceDoublesEachHundredAndTheLastHundredStopsShortOf10000) {
    using economy::BuyPackRoom;
    // The hundred that the capacity stands in sets the price: 99 is in the first at 5000, 100 and
    // 150 in the second at 10000, 250 in the third at 5000 * 2 * 2 = 20000.
    EXPECT_DOUBLE_EQ(BuyPackRoom::UnitPrice(99), 5000);
    EXPECT_DOUBLE_EQ(BuyPackRoom::UnitPrice(100), 10000);
    EXPECT_DOUBLE_EQ(BuyPackRoom::UnitPrice(150), 10000);
    EXPECT_DOUBLE_EQ(BuyPackRoom::UnitPrice(250), 20000);
    EXPECT_EQ(BuyPackRoom::SliderMax(150), 100);
    EXPECT_EQ(BuyPackRoom::SliderMax(9950), 99);
    EXPECT_EQ(BuyPackRoom::SliderMax(10000), 100);
}

TEST(AssetLevel, GradesFromTheTopAndExactThresholdsCount) {
    // The grade is the number of thresholds reached, listed in ascending order: 1.5e8 reaches 1e6,
    // 1e7 and 1e8 and so gets grade 3.
    const std::array<double, 6> thresholds{1e6, 1e7, 1e8, 1e9, 1e10, 1e12};
    EXPECT_EQ(economy::AssetLevel(999999, thresholds), 0);
    EXPECT_EQ(economy::AssetLevel(1e6, thresholds), 1);
    EXPECT_EQ(economy::AssetLevel(1.5e8, thresholds), 3);
    EXPECT_EQ(economy::AssetLevel(1e12, thresholds), 6);
    EXPECT_EQ(economy::AssetLevel(-5, thresholds), 0);
}

TEST(FormatItems, PercentItemsTakeTheirDecimals) {
    // Only the item with the given index is filled; {1} stays in the text for a later step.
    EXPECT_EQ(economy::FormatPercentItem("收回{0:P0}，共{1}", 0, 0.4), "收回40%，共{1}");
    EXPECT_EQ(economy::FormatPercentItem("{0:P1}", 0, 0.125), "12.5%");
    EXPECT_EQ(economy::FormatPercentItem("{0}", 0, 0.4), "{0}") << "a plain placeholder is left alone";
}

TEST(BankYear, MarginLessBadDebt) {
    using economy::BankArea_Main;
    EXPECT_DOUBLE_EQ(BankArea_Main::YearResult(1e10, 0, 0.6), 6e7);
    // Bad debt hits twice: 2 % of 1e10 is lost outright, 2e8, and only the other 98 % earns the
    // 0.6 % margin, 5.88e7. The year ends at -1.412e8, so the result may be negative.
    EXPECT_DOUBLE_EQ(BankArea_Main::YearResult(1e10, 0.02, 0.6), 0.98 * 6e7 - 2e8);
    EXPECT_DOUBLE_EQ(BankArea_Main::YearResult(0, 0.02, 0.6), 0) << "a storm without deposits costs nothing";
}

TEST(BankYear, RiskColourFollowsItsBands) {
    using economy::BankArea_Main;
    EXPECT_EQ(BankArea_Main::RiskBand(2), 0);
    EXPECT_EQ(BankArea_Main::RiskBand(6), 1);
    // Just under 20 is still band 3, while 20 itself is in band 4: a lower edge belongs to its
    // band.
    EXPECT_EQ(BankArea_Main::RiskBand(19.9f), 3);
    EXPECT_EQ(BankArea_Main::RiskBand(20), 4);
}

TEST(HouseReputation, SinglePrecisionToTheNearestEven) {
    economy::HouseData house;
    house.reputationMul = 25;
    EXPECT_EQ(house.HouseReputation(0), 25);
    EXPECT_EQ(house.HouseReputation(10), 28) << "27.5 goes to the even 28";
    house.reputationMul = 45;
    EXPECT_EQ(house.HouseReputation(10), 50) << "49.5 goes to 50";
    house.reputationMul = 5;
    EXPECT_EQ(house.HouseReputation(50), 8) << "7.5 goes to 8";
    // Only this case tells rounding to even from rounding half up: 3 plus 50 % is 4.5, which half
    // up would turn into 5. The ties above give the same result either way.
    house.reputationMul = 3;
    EXPECT_EQ(house.HouseReputation(50), 4) << "4.5 goes to 4";
}

class HouseTreeTest : public test::ContentRuntimeTest {};

TEST_F(HouseTreeTest, TheTreeKnowsFathersSonsAndParameters) {
    auto& model = economy::HouseDataDBModel::Instance();
    model.Init();
    const auto& rows = model.GetList();
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_TRUE(rows.front().tag_root);
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_FALSE(rows[i].tag_root) << rows[i].ID;
    // A son of two fathers stands among the sons of both.
    const economy::HouseData* son = model.Get(1005);
    ASSERT_EQ(son->fatherIds.size(), 2u);
    for (const std::int32_t father : son->fatherIds) {
        const auto& sons = model.Get(father)->sonIds;
        EXPECT_NE(std::find(sons.begin(), sons.end(), 1005), sons.end()) << father;
    }
    const economy::HouseData* garden = model.Get(1010);
    // The fallback of -1 makes a missing parameter fail the comparison instead of reading an empty
    // optional.
    EXPECT_DOUBLE_EQ(garden->Param(0).value_or(-1), 10);
    EXPECT_DOUBLE_EQ(garden->Param(1).value_or(-1), 20);
    EXPECT_FALSE(model.Get(1014)->Param(0).has_value());
    // The scenario 4 path stays open: 1001, 1003, 1006, 1009, 1011, 1014, none of them locked.
    const std::int32_t path[] = {1001, 1003, 1006, 1009, 1011, 1014};
    // Starts at 1 because each step checks a pair, the house before and its son.
    for (std::size_t i = 1; i < std::size(path); ++i) {
        const auto& sons = model.Get(path[i - 1])->sonIds;
        EXPECT_NE(std::find(sons.begin(), sons.end(), path[i]), sons.end()) << path[i];
        EXPECT_FALSE(model.Get(path[i])->tag_hookLock) << path[i];
    }
}

}  // namespace
