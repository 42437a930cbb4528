// Each of the fourteen house skills: what its house panel says, what it does while the hero lives there,
// and that it stops when the hero leaves.
#include <cmath>
#include <functional>

#include "economy/house/house_ctrl.h"
#include "economy/industry/industry_ctrl.h"
#include "economy/market/goods_data.h"
#include "economy/warehouse/goods_item_pack.h"
#include "economy/warehouse/warehouse.h"
#include "life_fixture.h"

namespace {

// Runs a table of cases, one for each house: move in, read the skill's text, check the effect,
// move out and check that the effect has gone. The helpers move the hero without buying and run
// the yearly skill without passing a year, so other yearly changes don't blur the figures. All
// cases share one life, so what one leaves behind, such as the paper record or a built industry,
// is still there for the next. The helpers are public because the lambdas in the table call them
// from outside the class.
class HouseSkillTest : public test::LifeTest {
public:
    economy::HouseCtrl& Houses() { return *Hub().houseCtrl; }
    void MoveInto(std::int32_t id) {
        Houses().MoveInto(*Houses().Find(id));
        // Refreshes the house panel, whose skill text the test reads after each move.
        Houses().ShowCurHouse();
    }
    void Yearly() { Houses().houseSkill.ActEachYearSkill(); }
    /// The warehouse's room before the last move.
    std::int64_t roomBeforeMove = 0;

    /// Sells `units` of paper bought at 10 for 20 each.
    void SellPaperAtProfit(std::int64_t units) {
        auto paper = economy::GoodsDataDBModel::Instance().Get(1003)->Clone();
        economy::GoodsItem_Pack stack;
        stack.data = paper;
        stack.count = units;
        stack.totalMoney = 10.0 * static_cast<double>(units);
        stack.perPrice = 10;
        // Hands the hero exactly what the stack costs, 250 for 25 sheets, so the purchase doesn't
        // depend on the cash at hand.
        Hero().money += stack.totalMoney;
        ASSERT_EQ(Hero().BuyItemToPack(stack), 1);
        // Selling at 20 what was bought at 10 makes the sale a profit.
        ASSERT_TRUE(economy::SealItem(Hero(), *paper, units, 20));
    }
};

struct Case {
    std::int32_t house;
    /// A number the skill's text must show; empty for a skill without parameters.
    std::string says;
    // Runs while the hero still lives in the house, after the text check.
    std::function<void(HouseSkillTest&)> whileThere;
    std::function<void(HouseSkillTest&)> afterLeaving;
};

TEST_F(HouseSkillTest, EachSkillActsInItsHouseAndStopsWhenTheHouseGoes) {
    auto& hero = Hero();
    const std::vector<Case> cases{
        {1001, "-10", [](auto&) { EXPECT_DOUBLE_EQ(core::Player::Instance().adjHouse_1001, -0.1); },
         [](auto&) { EXPECT_DOUBLE_EQ(core::Player::Instance().adjHouse_1001, 0); }},
        {1002, "-15", [](auto&) { EXPECT_DOUBLE_EQ(core::Player::Instance().adjHouse_1002, -0.15); },
         [](auto&) { EXPECT_DOUBLE_EQ(core::Player::Instance().adjHouse_1002, 0); }},
        {1003, "10",
         [&hero](auto& t) {
             // Read after the move, so reputation that changes on moving in is not counted as the
             // skill's.
             const int before = hero.GetReputation();
             t.Yearly();
             EXPECT_EQ(hero.GetReputation(), before + 10);
         },
         [&hero](auto& t) {
             const int before = hero.GetReputation();
             t.Yearly();
             EXPECT_EQ(hero.GetReputation(), before) << "the yearly reputation stops";
         }},
        {1004, "20", [](auto&) { EXPECT_FLOAT_EQ(core::Player::Instance().adjHouse_1004, 0.2f); },
         [](auto&) { EXPECT_FLOAT_EQ(core::Player::Instance().adjHouse_1004, 0); }},
        {1005, "",
         [&hero](auto& t) {
             const int before = hero.GetReputation();
             t.SellPaperAtProfit(25);
             EXPECT_EQ(hero.GetReputation(), before + 2) << "25 sheets make 2 reputation";
             t.SellPaperAtProfit(10);
             // The count runs on across sales at one reputation for ten sheets: 25 give 2 with 5
             // left over, and those 5 with the next 10 give the third.
             EXPECT_EQ(hero.GetReputation(), before + 3) << "35 sheets in all make 3";
         },
         [&hero](auto& t) {
             const int before = hero.GetReputation();
             // In the house these 30 sheets would have been worth 3 reputation.
             t.SellPaperAtProfit(30);
             EXPECT_EQ(hero.GetReputation(), before) << "paper sold elsewhere gives nothing";
             EXPECT_EQ(t.Houses().houseSkill.record_house_1005, 35) << "the record stays";
         }},
        {1006, "10", [](auto&) { EXPECT_DOUBLE_EQ(economy::SaleBonusRate(core::Player::Instance()), 0.1); },
         [](auto&) { EXPECT_DOUBLE_EQ(economy::SaleBonusRate(core::Player::Instance()), 0); }},
        {1007, "30", [](auto&) { EXPECT_DOUBLE_EQ(core::Player::Instance().adjHouse_1007, 0.3); },
         [](auto&) { EXPECT_DOUBLE_EQ(core::Player::Instance().adjHouse_1007, 0); }},
        {1008, "5",
         [&hero](auto& t) {
             auto* board = t.Hub().industryCtrl;
             // The skill pays for plots that hold an industry, so one must be built before the
             // yearly call.
             board->tf_Content[0].BuildIndustry(economy::IndustryDataDBModel::Instance().Get(1002)->Clone());
             const int before = hero.GetReputation();
             t.Yearly();
             EXPECT_EQ(hero.GetReputation(), before + 5) << "5 for the one plot with an industry";
         },
         [&hero](auto& t) {
             const int before = hero.GetReputation();
             t.Yearly();
             EXPECT_EQ(hero.GetReputation(), before);
         }},
        {1009, "20",
         [&hero](auto& t) {
             const auto before = hero.item_MaxCount;
             t.Yearly();
             // The 20 are added to the room for good; leaving only stops further growth.
             EXPECT_EQ(hero.item_MaxCount, before + 20);
         },
         [&hero](auto& t) {
             const auto before = hero.item_MaxCount;
             t.Yearly();
             EXPECT_EQ(hero.item_MaxCount, before);
         }},
        {1010, "20",
         [](auto&) {
             EXPECT_FLOAT_EQ(core::Player::Instance().adjHouse_1010_0, 10);
             EXPECT_FLOAT_EQ(core::Player::Instance().adjHouse_1010_1, 0.2f);
         },
         [](auto&) {
             EXPECT_FLOAT_EQ(core::Player::Instance().adjHouse_1010_0, 0);
             EXPECT_FLOAT_EQ(core::Player::Instance().adjHouse_1010_1, 0);
         }},
        {1011, "30", [](auto&) { EXPECT_DOUBLE_EQ(core::Player::Instance().adjHouse_1011, 0.3); },
         [](auto&) { EXPECT_DOUBLE_EQ(core::Player::Instance().adjHouse_1011, 0); }},
        {1012, "50", [](auto&) { EXPECT_DOUBLE_EQ(core::Player::Instance().adjHouse_1012, 50); },
         [](auto&) { EXPECT_DOUBLE_EQ(core::Player::Instance().adjHouse_1012, 0); }},
        {1013, "20", [](auto& t) { EXPECT_FALSE(t.Houses().houseSkill.houseEachYearSkill.Empty()); },
         [](auto& t) { EXPECT_TRUE(t.Houses().houseSkill.houseEachYearSkill.Empty()); }},
        {1014, "",
         [&hero](auto& t) {
             EXPECT_EQ(hero.item_MaxCount, 2 * t.roomBeforeMove) << "the warehouse doubles on moving in";
         },
         [&hero](auto& t) {
             const auto room = hero.item_MaxCount;
             // A second move into the same house, with the hero living elsewhere in between, must
             // not double the room again.
             t.MoveInto(1014);
             EXPECT_EQ(hero.item_MaxCount, room) << "and only once a life";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.house);
        // Must be taken before the move, because house 1014 changes the room at the moment of
        // moving in.
        roomBeforeMove = hero.item_MaxCount;
        MoveInto(c.house);
        const std::string said = Houses().houseMsg.txSkill.GetText();
        EXPECT_FALSE(said.empty());
        // An empty string is found in any text, so searching for it would prove nothing.
        if (!c.says.empty()) {
            EXPECT_NE(said.find(c.says), std::string::npos) << said;
        }
        EXPECT_EQ(said.find('{'), std::string::npos) << "every placeholder is filled: " << said;
        c.whileThere(*this);
        // The hero has to end up in a different house, so 1001 itself is left for 1003.
        MoveInto(c.house == 1001 ? 1003 : 1001);
        c.afterLeaving(*this);
        if (c.house != 1001) MoveInto(1003);  // a house whose skill touches no figure checked above
    }
}

TEST_F(HouseSkillTest, MovingBetweenYearlyHousesKeepsOneHandler) {
    MoveInto(1003);
    MoveInto(1013);
    MoveInto(1003);
    // 1003 and 1013 both register a yearly handler. If a move didn't drop the old one, three would
    // be held here and 1003 would pay its 10 reputation twice a year.
    EXPECT_EQ(Houses().houseSkill.houseEachYearSkill.Count(), 1u);
}

}  // namespace
