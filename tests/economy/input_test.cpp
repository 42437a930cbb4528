// Whatever a player types into the trading panels' fields or wherever they drag a slider, no money or
// goods come from nothing and nothing breaks.
#include "core/run/life_context.h"
#include "economy/market/goods_buy.h"
#include "economy/market/goods_data.h"
#include "economy/market/goods_shop.h"
#include "economy/selling/goods_seal.h"
#include "economy/warehouse/buy_pack_room.h"
#include "economy/warehouse/goods_pack.h"
#include "life_fixture.h"

namespace {

// Puts awkward typed texts and far slider drags into the buy, sell and room panels, and checks
// that cash, stock and capacity still add up. A typical pass reads the state, opens a panel,
// types, taps its deal button and compares what moved with the price in force. One life runs
// through all passes of a test, so purchases pile up and the readings must be taken afresh for
// each text. The later tests compare the field, the slider and the shown sum for one purchase.
const char* const kTyped[] = {
    "99999999999999999999999", "-7", "abc", "1e300", "3.9", "", "０１２", " 12 ", "2147483648"};

class InputTest : public test::LifeTest {
protected:
    // A linear scan in which the first row wins a tie. The result is dereferenced unchecked, so
    // the market must offer at least one row.
    economy::GoodsItem_Shop& Cheapest() {
        economy::GoodsItem_Shop* best = nullptr;
        for (auto* row : Hub().goodsShop->GetMShopItems())
            if (!best || row->GetCurrentPrice() < best->GetCurrentPrice()) best = row;
        return *best;
    }
    /// Cash plus the warehouse at cost: what the player owns of this market.
    double Holdings() {
        double total = Cash();
        // Stacks count at what was paid, not at today's price, so a purchase leaves the sum
        // unchanged: 3 units at 40 turn 120 of cash into 120 of totalMoney.
        for (const auto& stack : Hero().m_Items) total += stack->totalMoney;
        return total;
    }
    bool Type(engine::InputField& field, const std::string& text) { return game.Player().Type(field, text); }
};

TEST_F(InputTest, TheBuyPanelNeverBuysMoreThanItOffers) {
    auto& buy = *Hub().goodsBuy;
    for (const char* typed : kTyped) {
        SCOPED_TRACE(typed);
        economy::GoodsItem_Shop& row = Cheapest();
        const double holdings = Holdings();
        const auto units = Hero().item_CurrentCount;
        Tap(row.btn);
        if (!buy.IsShown()) continue;  // the room is full
        // The bound is read before typing and buying, so the check below uses what the panel
        // offered when it opened.
        const std::int64_t offered = buy.count;
        ASSERT_TRUE(Type(buy.input_UI, typed));
        // Either step may already have closed the panel, and Tap fails on a node that cannot be
        // tapped, hence the two guards.
        if (buy.IsShown()) Tap(buy.buy_Btn);
        if (buy.IsShown()) Tap(buy.close_Btn);
        EXPECT_LE(Hero().item_CurrentCount - units, offered);
        EXPECT_GE(Cash(), 0);
        EXPECT_DOUBLE_EQ(Holdings(), holdings) << "cash moved into goods at their price, no more and no less";
    }
    // A slider dragged past its end stops there.
    Hub().goodsPack->DestroyItems();
    // The stacks and the unit count are separate fields and both must be reset; with the count
    // left full, the panel might not open for the drags.
    Hero().m_Items.clear();
    Hero().item_CurrentCount = 0;
    Tap(Cheapest().btn);
    ASSERT_TRUE(buy.IsShown());
    ASSERT_TRUE(game.Player().Drag(buy.slider_UI, 1e9f));
    EXPECT_EQ(buy.input_UI.Text(), std::to_string(buy.count));
    ASSERT_TRUE(game.Player().Drag(buy.slider_UI, -1e9f));
    EXPECT_EQ(buy.input_UI.Text(), "0");
}

TEST_F(InputTest, TheSellPanelNeverSellsMoreThanTheStack) {
    auto& buy = *Hub().goodsBuy;
    auto& seal = *Hub().goodsSeal;
    economy::GoodsItem_Shop& row = Cheapest();
    Tap(row.btn);
    ASSERT_TRUE(Type(buy.input_UI, "10"));
    Tap(buy.buy_Btn);
    ASSERT_EQ(Hero().m_Items.size(), 1u);
    // The stack was bought at this same price, so a sale makes no profit and earns no bonus, and
    // the expected cash is simply units times price.
    const double price = static_cast<double>(row.GetCurrentPrice());
    for (const char* typed : kTyped) {
        SCOPED_TRACE(typed);
        // Selling the whole stack removes it from m_Items, and the lines below index its first
        // element.
        if (Hero().m_Items.empty()) break;
        const auto held = Hero().m_Items[0]->count;
        const double cash = Cash();
        Tap(Hub().goodsPack->packItem_list.at(0)->btn);
        ASSERT_TRUE(seal.IsShown());
        ASSERT_TRUE(Type(seal.input_UI, typed));
        if (seal.IsShown()) Tap(seal.sell_Btn);
        if (seal.IsShown()) Tap(seal.close_Btn);
        // A missing stack means that everything was sold, so it counts as zero left.
        const auto left = Hero().m_Items.empty() ? 0 : Hero().m_Items[0]->count;
        EXPECT_GE(left, 0);
        EXPECT_DOUBLE_EQ(Cash(), cash + static_cast<double>(held - left) * price);
    }
}

TEST_F(InputTest, TheRoomPanelIsBoundedByItsHundredAndTheCash) {
    auto& room = Hub().goodsPack->m_BuyPackRoom;
    for (const char* typed : kTyped) {
        SCOPED_TRACE(typed);
        const auto capacity = Hero().item_MaxCount;
        const double cash = Cash();
        Tap(Hub().goodsPack->btnBuyPackRoom);
        ASSERT_TRUE(room.IsShown());
        // Limit and price are read on every opening, because an earlier pass may have enlarged the
        // warehouse and the price of a place depends on its size.
        const auto most = room.m_count;
        const double unit = room.perPackPrice;
        ASSERT_TRUE(Type(room.m_Input_UI, typed));
        Tap(room.buy_Btn);
        // Closes any popup of the message chain, which would otherwise block the tap that opens
        // the panel in the next pass.
        Settle();
        const auto added = Hero().item_MaxCount - capacity;
        EXPECT_GE(added, 0);
        EXPECT_LE(added, most);
        EXPECT_DOUBLE_EQ(Cash(), cash - static_cast<double>(added) * unit);
        EXPECT_GE(Cash(), 0);
    }
    // The slider cannot buy room that the cash does not cover.
    Hero().money = 25000;
    Tap(Hub().goodsPack->btnBuyPackRoom);
    ASSERT_TRUE(game.Player().Drag(room.slider_UI, 100));
    EXPECT_LE(std::stod(room.m_Input_UI.Text()) * room.perPackPrice, 25000);
}

// A purchase of zero must not leave a stack of zero units behind, so the list is checked as well
// as the cash.
TEST_F(InputTest, BuyingZeroUnitsClosesThePanelAndChangesNothing) {
    auto& buy = *Hub().goodsBuy;
    const double cash = Cash();
    Tap(Cheapest().btn);
    ASSERT_TRUE(Type(buy.input_UI, "0"));
    Tap(buy.buy_Btn);
    EXPECT_FALSE(buy.IsShown());
    EXPECT_DOUBLE_EQ(Cash(), cash);
    EXPECT_TRUE(Hero().m_Items.empty());
}

}  // namespace

using namespace core::life_context;

TEST_F(InputTest, TheBuyPanelShowsTheSumOfWhatThePickerHolds) {
    auto& buy = *Hub().goodsBuy;
    economy::GoodsItem_Shop& row = Cheapest();
    Tap(row.btn);
    ASSERT_TRUE(buy.IsShown());
    const auto price = static_cast<double>(row.GetCurrentPrice());
    // The sum reads as every other sum in a sentence does: in 万 and 亿.
    const auto sum = [&](std::int64_t units) {
        // The expected text goes through the same text key and money format as the panel, so only
        // the units and the price can make it differ.
        return TxF("tx_code_buyTotal", {std::to_string(units), row.data->GetUnit(), row.data->GetName(),
                                        Money(static_cast<double>(units) * price)});
    };
    EXPECT_EQ(buy.txTotal.GetText(), sum(buy.count)) << "the panel opens on the most it offers";
    ASSERT_TRUE(Type(buy.input_UI, "2"));
    EXPECT_EQ(buy.txTotal.GetText(), sum(2));
    ASSERT_TRUE(game.Player().Drag(buy.slider_UI, 1));
    EXPECT_EQ(buy.txTotal.GetText(), sum(1));
}

TEST_F(InputTest, TheRoomFieldSliderAndCostNameTheSamePurchase) {
    auto& room = Hub().goodsPack->m_BuyPackRoom;
    // More assets than cash: typing is held to what the cash buys, in whole places.
    Hero().money = 25000;
    Tap(Hub().goodsPack->btnBuyPackRoom);
    ASSERT_TRUE(room.IsShown());
    // The slider does not count from zero: its opening value is the base to which the chosen
    // places are added.
    const auto start = room.slider_UI.Value();
    const double unit = room.perPackPrice;
    // The cast drops the fraction: at 10000 a place, 25000 covers 2.5 places, so the typed 10 is
    // cut to 2 and 5000 of cash remains.
    const auto whole = static_cast<std::int64_t>(25000 / unit);
    ASSERT_TRUE(Type(room.m_Input_UI, "10"));
    EXPECT_EQ(room.m_Input_UI.Text(), std::to_string(whole));
    EXPECT_FLOAT_EQ(room.slider_UI.Value(), start + static_cast<float>(whole));
    EXPECT_EQ(room.m_Hint_UI.GetText(), TxF("tx_code_costBuyPack", {Money(static_cast<double>(whole) * unit)}));
    const auto capacity = Hero().item_MaxCount;
    Tap(room.buy_Btn);
    Settle();
    EXPECT_EQ(Hero().item_MaxCount - capacity, whole);
    EXPECT_DOUBLE_EQ(Cash(), 25000 - static_cast<double>(whole) * unit);
}
