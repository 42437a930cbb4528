// The arithmetic of a sale: the profit bonus, partial and whole stacks, and the year's first sale.
#include "economy/market/goods_data.h"
#include "economy/market/goods_shop.h"
#include "economy/selling/goods_seal.h"
#include "economy/warehouse/goods_item_pack.h"
#include "economy/warehouse/goods_pack.h"
#include "economy/warehouse/warehouse.h"
#include "life_fixture.h"

namespace {

// Checks sales and warehouse limits by calling the economy's functions directly, without typing
// into panels. A sale test puts a stack of known cost into the pack, notes the cash afterwards,
// sells, and compares cash, remaining stack and sale counter with sums worked out by hand.
class SellingTest : public test::LifeTest {
protected:
    std::shared_ptr<economy::GoodsData> Goods() { return Run().itemMidDatas.begin()->second; }
    /// Puts a stack into the warehouse at exactly this total cost, paid from fresh cash.
    void Stock(std::int64_t units, double totalCost) {
        economy::GoodsItem_Pack stack;
        stack.data = Goods();
        stack.count = units;
        stack.totalMoney = totalCost;
        // Units must not be zero, since the cost per unit is a division by them.
        stack.perPrice = totalCost / static_cast<double>(units);
        Hero().money += totalCost;
        // BuyItemToPack answers 1 when the goods went in, -1 when no further kind fits and -2 when
        // the room is used up.
        ASSERT_EQ(Hero().BuyItemToPack(stack), 1);
    }
};

TEST_F(SellingTest, PartOfAStackAtAProfitEarnsTheBonusOnTheProfit) {
    Hero().sealItemUpRate = 10;
    Stock(10, 1000);
    // Set above zero so that the reset to 0 by a partial sale can be seen below.
    Hero().m_Items[0]->duration = 3;
    const double cash = Cash();
    ASSERT_TRUE(economy::SealItem(Hero(), *Goods(), 3, 150));
    // Three units at 150 bring 450; they cost 300, so the profit is 150 and the 10 % bonus on it
    // 15.
    EXPECT_DOUBLE_EQ(Cash(), cash + 450 + 15);
    const auto& stack = *Hero().m_Items.at(0);
    EXPECT_EQ(stack.count, 7);
    EXPECT_DOUBLE_EQ(stack.totalMoney, 700);
    EXPECT_DOUBLE_EQ(stack.perPrice, 100);
    EXPECT_EQ(stack.duration, 0);
    EXPECT_EQ(Run().sealEearning, 1);
}

TEST_F(SellingTest, AWholeStackSoldAtALossIsFlooredAndCountsNothing) {
    Stock(10, 1005);
    const double cash = Cash();
    // The takings are 1000 against a cost of 1005. The cash still grows by the full takings, with
    // no bonus, and the sale counter stays at 0.
    ASSERT_TRUE(economy::SealItem(Hero(), *Goods(), 10, 100));
    EXPECT_DOUBLE_EQ(Cash(), cash + 1000);
    EXPECT_TRUE(Hero().m_Items.empty());
    EXPECT_EQ(Run().sealEearning, 0);
}

TEST_F(SellingTest, OnlyTheYearsFirstProfitableSaleCounts) {
    Stock(10, 1000);
    ASSERT_TRUE(economy::SealItem(Hero(), *Goods(), 2, 200));
    ASSERT_TRUE(economy::SealItem(Hero(), *Goods(), 2, 200));
    EXPECT_EQ(Run().sealEearning, 1);
    EXPECT_FALSE(economy::SealItem(Hero(), *economy::GoodsDataDBModel::Instance().Get(1012)->Clone(), 1, 5))
        << "a goods without a stack cannot be sold";
}

TEST_F(SellingTest, BanquetSaleSellsAStackOffTheMarketAtItsCostTimesTheAward) {
    // A goods that is not on offer this year.
    std::shared_ptr<economy::GoodsData> absent;
    for (const auto& [id, goods] : Run().itemMidDatas) {
        bool offered = false;
        // Goods are compared by pointer, so a row counts only if it shares this life's own object.
        for (const auto* row : Hub().goodsShop->GetMShopItems()) offered |= row->data == goods;
        if (!offered) absent = goods;
    }
    ASSERT_NE(absent, nullptr);
    economy::GoodsItem_Pack stack;
    stack.data = absent;
    stack.count = 4;
    stack.totalMoney = 400;
    stack.perPrice = 100;
    Hero().money += 400;
    ASSERT_EQ(Hero().BuyItemToPack(stack), 1);
    const double cash = Cash();
    Hub().goodsSeal->BanquetSkill_3001(1.5, *Hub().goodsPack->packItem_list.at(0));
    // The cost of 400 times 1.5 gives 600; no market price enters into it.
    EXPECT_DOUBLE_EQ(Cash(), cash + 600);
    EXPECT_TRUE(Hero().m_Items.empty());
}

TEST_F(SellingTest, WarehouseTakesFiveKindsAndItsRoom) {
    auto& life = Run().itemMidDatas;
    int kind = 0;
    for (const auto& [id, goods] : life) {
        economy::GoodsItem_Pack stack;
        stack.data = goods;
        stack.count = 10;
        stack.totalMoney = 0;
        const int result = Hero().BuyItemToPack(stack);
        // The sixth kind is refused with only 50 of 100 places used, so the limit on kinds applies
        // independently of the room.
        EXPECT_EQ(result, kind < 5 ? 1 : -1) << "kind " << kind;
        if (++kind == 6) break;
    }
    economy::GoodsItem_Pack more;
    more.data = life.begin()->second;
    // Five kinds of 10 units hold 50 places, so 50 more fill the warehouse exactly and the next
    // single unit is refused.
    more.count = 50;
    EXPECT_EQ(Hero().BuyItemToPack(more), 1) << "more of a kind held is always welcome";
    more.count = 1;
    EXPECT_EQ(Hero().BuyItemToPack(more), -2) << "the warehouse is full at 100";
}

}  // namespace
