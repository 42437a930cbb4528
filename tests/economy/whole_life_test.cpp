// A whole life of trade, land and industry played by taps: no failure on the way, and the books balance.
#include "economy/industry/industry_ctrl.h"
#include "economy/market/goods_buy.h"
#include "economy/market/goods_shop.h"
#include "economy/selling/goods_seal.h"
#include "economy/warehouse/goods_pack.h"
#include "life_fixture.h"

namespace {

using economy::GoodsPriceState;

class WholeLifeTest : public test::LifeTest {
protected:
    // Sells one stack at a time and then scans again from the start. A sale removes its row from
    // packItem_list, so going on with the same loop would use iterators into a changed list. The
    // outer loop ends after a full scan that sells nothing.
    void SellWhatIsDear() {
        for (bool sold = true; sold;) {
            sold = false;
            for (auto* row : Hub().goodsPack->packItem_list) {
                const auto& goods = *row->item.data;
                // A high price alone is not enough: the goods must also be among this year's shop
                // rows.
                if (goods.goodsPriceState != GoodsPriceState::High || !OnOffer(goods.ID)) continue;
                Tap(row->btn);
                Tap(Hub().goodsSeal->sell_Btn);
                // A profitable sale may reach a badge, whose popup the player reads.
                Settle();
                sold = true;
                break;
            }
        }
    }
    bool OnOffer(std::int32_t id) {
        for (auto* row : Hub().goodsShop->GetMShopItems())
            if (row->data->ID == id) return true;
        return false;
    }
    // Makes at most one purchase a call: the first row that is Low and of which the cash buys at
    // least one unit.
    void BuyWhatIsCheap() {
        for (auto* row : Hub().goodsShop->GetMShopItems()) {
            if (row->data->goodsPriceState != GoodsPriceState::Low) continue;
            if (Cash() < static_cast<double>(row->GetCurrentPrice())) continue;
            Tap(row->btn);
            if (Hub().goodsBuy->IsShown()) Tap(Hub().goodsBuy->buy_Btn);
            // A panel still open after the buy tap is closed here, so that it cannot stand in the
            // way of later taps.
            if (Hub().goodsBuy->IsShown()) Tap(Hub().goodsBuy->close_Btn);
            return;
        }
    }
    void Build() {
        auto& board = *Hub().industryCtrl;
        Tap(Tabs().tabCompany);
        // Land is bought only with more than three times its price in hand: at a price of 10000,
        // cash of 30000 is not enough.
        if (board.curLand() && Cash() > 3.0 * static_cast<double>(board.curLand()->unlockPrice)) {
            Tap(board.curLand()->unlock_btn);
            Tap(board.m_BuyLand_ctrl.btnBuy);
            Settle();
        }
        for (auto& slot : board.tf_Content) {
            if (slot->state == economy::IndustryState::None) {
                Tap(slot->btnChoose);
                for (auto* entry : board.m_Choose_ctrl.m_Choose_Item) {
                    if (!entry->m_data.tag_show || !entry->choose_Btn.IsInteractable()) continue;
                    // An entry may cost at most half the cash, and the first that fits is taken.
                    if (entry->m_data.price * 2 > Cash()) continue;
                    Tap(entry->choose_Btn);
                    break;
                }
                Tap(board.m_Choose_ctrl.btnBuild);
                Settle();
            } else if (slot->state == economy::IndustryState::Open && slot->GetData()->GetUpCost() * 3 < Cash() &&
                       CanTap(slot->up_Obj)) {
                Tap(slot->up_Obj);
                // The tap on the slot need not open the panel, so its button is pressed only when
                // it is shown.
                if (board.m_Industry_UpLevel.IsShown()) Tap(board.m_Industry_UpLevel.up_Button);
                Settle();
            }
        }
        Tap(Tabs().tabMarket);
    }
};

TEST_F(WholeLifeTest, FortyYearsOfTradeAndIndustry) {
    // Stops one year short of year_Max: with 60, the last pass starts at year 58.
    for (int year = 0; year < 40 && Run().year < Hero().year_Max - 1; ++year) {
        // Selling comes first so that its cash can pay for goods, and building spends from what is
        // left.
        SellWhatIsDear();
        BuyWhatIsCheap();
        Build();
        NextYear();
        ASSERT_TRUE(std::isfinite(Cash()));
        EXPECT_LE(Hero().item_CurrentCount, Hero().item_MaxCount);
    }
    // The running counter must equal the sum over the lots, or a trade has updated one without the
    // other.
    std::int64_t units = 0;
    for (const auto& stack : Hero().m_Items) units += stack->count;
    EXPECT_EQ(units, Hero().item_CurrentCount);
    EXPECT_GT(Hero().GetTotalMoney(), 100000) << "a careful life grows its fortune";
}

}  // namespace
