// Trading by taps: goods bought in two taps and sold in two, with the cash right to the unit.
#include <algorithm>
#include <cmath>

#include "economy/market/goods_buy.h"
#include "economy/market/goods_shop.h"
#include "economy/selling/goods_seal.h"
#include "economy/warehouse/goods_pack.h"
#include "life_fixture.h"

namespace {

using economy::GoodsItem_Shop;
using economy::GoodsPriceState;

class TradeTest : public test::LifeTest {
protected:
    economy::GoodsShop& Shop() { return *Hub().goodsShop; }
    economy::GoodsBuy& Buy() { return *Hub().goodsBuy; }
    economy::GoodsSeal& Seal() { return *Hub().goodsSeal; }
    economy::GoodsPack& Pack() { return *Hub().goodsPack; }

    GoodsItem_Shop* RowOf(std::int32_t goodsId) {
        for (auto* row : Shop().GetMShopItems())
            if (row->data->ID == goodsId) return row;
        return nullptr;
    }
    GoodsItem_Shop* CheapestRow() {
        GoodsItem_Shop* best = nullptr;
        for (auto* row : Shop().GetMShopItems())
            if (!best || row->GetCurrentPrice() < best->GetCurrentPrice()) best = row;
        return best;
    }
    economy::GoodsItem_PackRow* StackRow(std::int32_t goodsId) {
        for (auto* row : Pack().packItem_list)
            if (row->item.data->ID == goodsId) return row;
        return nullptr;
    }
};

TEST_F(TradeTest, ALifeOffersFiveOfItsEightGoods) {
    EXPECT_EQ(Run().itemMidDatas.size(), 8u);
    EXPECT_EQ(Shop().GetMShopItems().size(), 5u);
    NextYear();
    EXPECT_EQ(Shop().GetMShopItems().size(), 5u);
}

TEST_F(TradeTest, BoughtLowAndSoldHighByTaps) {
    // From the age of 21 a young trader's purchase turns High at its next offer, once a life.
    ASSERT_TRUE(YearsUntil([this] { return Run().year >= 21; }, 5));
    GoodsItem_Shop* row = CheapestRow();
    ASSERT_NE(row, nullptr);
    const std::int32_t goodsId = row->data->ID;
    const std::int64_t price = row->GetCurrentPrice();
    const double before = Cash();

    Tap(row->btn);
    ASSERT_TRUE(Buy().IsShown()) << "one tap opens the buy panel";
    const std::int64_t units = Buy().count;
    const std::int64_t held = Hero().item_CurrentCount;
    // As much as the cash buys and the warehouse holds; a spouse's skill may have added rooms.
    const std::int64_t room = Hero().item_MaxCount - Hero().item_CurrentCount;
    EXPECT_EQ(units, std::min<std::int64_t>(static_cast<std::int64_t>(before) / price, room));
    Tap(Buy().buy_Btn);
    EXPECT_FALSE(Buy().IsShown());
    EXPECT_DOUBLE_EQ(Cash(), before - static_cast<double>(units * price));
    // The purchase is a lot of its own, beside what a spouse may have brought into the warehouse.
    const auto& lots = Hero().m_Items;
    const auto lot = std::find_if(lots.begin(), lots.end(), [&](const auto& l) { return l->data->ID == goodsId; });
    ASSERT_NE(lot, lots.end());
    EXPECT_EQ((*lot)->count, units);
    EXPECT_EQ(Hero().item_CurrentCount, held + units);

    // Wait for the goods to come back; the first offer after the purchase is High.
    NextYear();
    ASSERT_TRUE(YearsUntil([&] { return RowOf(goodsId) != nullptr; }, 20));
    GoodsItem_Shop* offered = RowOf(goodsId);
    EXPECT_EQ(offered->data->goodsPriceState, GoodsPriceState::High);
    const std::int64_t sellPrice = offered->GetCurrentPrice();
    ASSERT_GT(sellPrice, price);

    const double beforeSale = Cash();
    const std::int64_t heldBeforeSale = Hero().item_CurrentCount;
    Tap(StackRow(goodsId)->btn);
    ASSERT_TRUE(Seal().IsShown());
    EXPECT_TRUE(Seal().canSeal.IsActiveSelf());
    Tap(Seal().sell_Btn);
    EXPECT_FALSE(Seal().IsShown());
    // The whole stack at this year's price; no bonus rate is in play in a plain life.
    EXPECT_DOUBLE_EQ(Cash(), beforeSale + static_cast<double>(units * sellPrice));
    EXPECT_EQ(StackRow(goodsId), nullptr);
    EXPECT_EQ(Hero().item_CurrentCount, heldBeforeSale - units);
    EXPECT_DOUBLE_EQ(Hero().shopSeal, static_cast<double>((sellPrice - price) * units));
    EXPECT_EQ(Run().sealEearning, 1);
}

}  // namespace
