// Goods prices and the draw of a life's goods.
#include <gtest/gtest.h>

#include <algorithm>

#include "content_runtime.h"
#include "economy/market/goods_data.h"
#include "economy/market/goods_shop.h"
#include "foundation/save/local_self_json_data.h"

namespace {

using economy::GoodsData;
using economy::PriceRangeFactors;

// Checks price arithmetic on hand-made goods, then the draw of a life's eight goods on the packed
// tables. The price tests need no runtime, while the draw tests take one from ContentRuntimeTest.
// The goods model is a single shared instance, so each draw test calls Init with its own saved
// list before reading any flags.
GoodsData Goods(std::int32_t id, std::int32_t lo, std::int32_t hi) {
    GoodsData goods;
    goods.ID = id;
    goods.name = "tx_goods_name_" + std::to_string(id);
    goods.price_min = lo;
    goods.price_max = hi;
    return goods;
}

TEST(GoodsPrice, FactorsAreSinglePrecisionProductsTakenToTheNearestEven) {
    GoodsData goods = Goods(1006, 80, 250);
    goods.currentPrice = 5;
    goods.CalculatePriceByX(0.5f);  // 2.5 goes to the even 2
    EXPECT_EQ(goods.currentPrice, 2);
    goods.currentPrice = 7;
    goods.CalculatePriceByX(0.5f);  // 3.5 goes to 4
    EXPECT_EQ(goods.currentPrice, 4);
    // Starts from price_min and ignores the current price: 80 × 0.5 = 40, where the current 4
    // would have given 2.
    goods.SetMinPrice(0.5f);
    EXPECT_EQ(goods.currentPrice, 40);
}

TEST(GoodsPrice, DrawStaysWithinTheBentRangeAndNeverBelowOne) {
    engine::Random random(3);
    GoodsData tiny = Goods(1002, 0, 1);
    for (int i = 0; i < 50; ++i) {
        // With default factors the range stays 0..1, so a draw that comes to 0 has to be lifted to
        // 1.
        tiny.CalculateCurrentPrice({}, random);
        EXPECT_EQ(tiny.currentPrice, 1) << "a range of 0..1 gives 1";
    }
    GoodsData rouge = Goods(1001, 700, 2000);
    PriceRangeFactors factors;
    factors.goods1001 = 1.5;
    factors.banquet4002 = 2;
    // Both factors multiply each end: 700 × 1.5 × 2 = 2100 and 2000 × 1.5 × 2 = 6000.
    EXPECT_EQ(rouge.PriceRange(factors), (std::pair<float, float>{2100, 6000}));
    GoodsData tea = Goods(1008, 1200, 3400);
    // Only the banquet factor is left here: 1200 × 2 = 2400 and 3400 × 2 = 6800.
    EXPECT_EQ(tea.PriceRange(factors), (std::pair<float, float>{2400, 6800})) << "only goods 1001 takes its factor";
    for (int i = 0; i < 50; ++i) {
        rouge.CalculateCurrentPrice(factors, random);
        EXPECT_GE(rouge.currentPrice, 2100);
        EXPECT_LE(rouge.currentPrice, 6000);
    }
}

class LifeGoodsTest : public test::ContentRuntimeTest {};

TEST_F(LifeGoodsTest, EightChosenGoodsAreDrawnWhole) {
    auto& model = economy::GoodsDataDBModel::Instance();
    GoodsStateList saved;
    model.Init(saved, {});
    ASSERT_EQ(model.GetUnlockList().size(), 8u) << "a new save chooses the eight default goods";
    engine::Random random(5);
    // The pool already holds eight, so nothing is filled in from the full list; the false turns
    // off the tutorial's fixed goods.
    const auto drawn = economy::DrawLifeGoodsFrom(model.GetUnlockList(), model.GetList(), false, random);
    EXPECT_EQ(drawn.size(), 8u);
    for (const GoodsData* goods : drawn) EXPECT_TRUE(goods->tag_default);
}

TEST_F(LifeGoodsTest, ShortPoolIsFilledFromTheDefaultsAndTheTutorialHasRiceAndJewels) {
    auto& model = economy::GoodsDataDBModel::Instance();
    GoodsStateList saved;
    model.Init(saved, {});
    // A damaged save that chose only three goods, none of them the tutorial's.
    std::vector<GoodsData*> pool;
    for (const std::int32_t id : {1001, 1005, 1010}) pool.push_back(model.GetMutable(id));
    engine::Random random(9);
    // The three chosen goods and the tutorial's 1006 and 1004 make five, which leaves three places
    // to fill from the defaults.
    const auto drawn = economy::DrawLifeGoodsFrom(pool, model.GetList(), true, random);
    EXPECT_EQ(drawn.size(), 8u);
    auto has = [&drawn](std::int32_t id) {
        return std::any_of(drawn.begin(), drawn.end(), [id](const GoodsData* g) { return g->ID == id; });
    };
    EXPECT_TRUE(has(1006));
    EXPECT_TRUE(has(1004));
    EXPECT_TRUE(has(1001) && has(1005) && has(1010)) << "the chosen goods stay";
}

TEST_F(LifeGoodsTest, SavedStatesDecideTheFlagsAndAStateWithoutARowIsSkipped) {
    auto& model = economy::GoodsDataDBModel::Instance();
    GoodsStateList saved;
    // Each entry is the id, then tag_sell, then tag_unlock. So 1006 is chosen but locked, and 4711
    // has no row in the table.
    saved.listGoodsState = {{1005, true, true}, {1006, true, false}, {4711, true, true}};
    model.Init(saved, [] { ADD_FAILURE() << "an existing list is not saved again"; });
    EXPECT_TRUE(model.Get(1005)->tag_sell && model.Get(1005)->tag_unlock);
    EXPECT_FALSE(model.Get(1006)->tag_unlock);
    EXPECT_FALSE(model.Get(1001)->tag_sell) << "a goods without a saved state stays locked";
    // Only 1005 is left: 1006 fails for being locked although its tag_sell is set, and 4711 was
    // skipped.
    ASSERT_EQ(model.GetUnlockList().size(), 1u);
    EXPECT_EQ(economy::GoodsDataDBModel::RecognizeItemSound(1013), SoundType::Tea);
}

}  // namespace
