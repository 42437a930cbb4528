// Houses by taps: bought along the tree and sold, with the reputation they grant and half of what they
// cost coming back.
#include "economy/house/house_ctrl.h"
#include "life_fixture.h"

namespace {

// Plays the house panel by taps, from the upgrade list through the question to the purchase, and
// then the sale. Cash, reputation and total assets are checked after the steps. Buy does the whole
// purchase and works only for a direct son of the current house, since only those are listed.
class HouseTest : public test::LifeTest {
protected:
    void SetUp() override {
        LifeTest::SetUp();
        Hero().money = 1e7;
        Houses().SetActive(true);
    }
    economy::HouseCtrl& Houses() { return *Hub().houseCtrl; }

    /// Opens the upgrade list and buys the son with that id.
    void Buy(std::int32_t id) {
        Tap(Houses().btnUpgrade);
        ASSERT_TRUE(Houses().houseUpdate.IsShown());
        for (auto& row : Houses().houseUpdate.tfContent) {
            if (row->houseId != id) continue;
            Tap(row->btnUpgrade);
            ASSERT_TRUE(Houses().houseUpdate.ask.IsShown()) << "a house asks before it is bought";
            Tap(Houses().houseUpdate.ask.btnBuy);
            // Leaves before the FAIL below, which is reached only when no row matches.
            return;
        }
        FAIL() << "house " << id << " is not offered";
    }
};

TEST_F(HouseTest, BoughtAlongTheTreeAndSold) {
    ASSERT_EQ(Houses().curHouse->ID, 1001);
    EXPECT_FALSE(Houses().btnSeal.IsInteractable()) << "the first house cannot be sold while it has sons";

    Buy(1003);
    EXPECT_EQ(Houses().curHouse->ID, 1003);
    EXPECT_DOUBLE_EQ(Cash(), 1e7 - 150000);
    EXPECT_EQ(Hero().GetReputation(), 20);

    // 1006 is offered only now, as a son of 1003.
    Buy(1006);
    EXPECT_EQ(Houses().curHouse->ID, 1006);
    EXPECT_DOUBLE_EQ(Cash(), 1e7 - 150000 - 800000);
    EXPECT_EQ(Hero().GetReputation(), 60) << "the new house's reputation replaces the old one's";
    EXPECT_DOUBLE_EQ(Houses().GetTotalMoney(), 950000);
    // 9,050,000 in cash and 950,000 in houses make up the starting 1e7.
    EXPECT_DOUBLE_EQ(Hero().GetTotalMoney(), 1e7) << "houses count in assets at what they cost";

    Tap(Houses().btnSeal);
    ASSERT_TRUE(Houses().houseSeal.IsShown());
    // 95万 is 95 × 10,000 = 950,000, the price of both houses and not just the last.
    EXPECT_NE(Houses().houseSeal.txContent.GetText().find("95万"), std::string::npos)
        << "the sell panel names the whole sum spent";
    Tap(Houses().houseSeal.btnSeal);
    EXPECT_EQ(Houses().curHouse->ID, 1001);
    // Half of 950,000 comes back, so the cash ends at 9,525,000.
    EXPECT_DOUBLE_EQ(Cash(), 1e7 - 950000 + 475000);
    EXPECT_EQ(Hero().GetReputation(), 0);
    EXPECT_DOUBLE_EQ(Houses().GetTotalMoney(), 0);
}

TEST_F(HouseTest, ShortCashBuysNothing) {
    Hero().money = 1000;
    // The question still opens with too little cash, as Buy asserts; the purchase is refused only
    // when btnBuy is tapped.
    Buy(1002);
    EXPECT_EQ(Houses().curHouse->ID, 1001);
    EXPECT_DOUBLE_EQ(Cash(), 1000);
    EXPECT_FALSE(Houses().houseUpdate.IsShown());
    Settle();
}

}  // namespace
