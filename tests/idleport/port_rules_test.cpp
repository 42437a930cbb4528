// The port's rules on their own: the level rise, the damaged save, the trip income, the wheel's sectors
// and the coming back of wheel charges.
#include <cmath>

#include "foundation/language/multi_language_ctrl.h"

#include "idleport/rewards/hook_reward.h"
#include "idleport/tables/level_tables.h"
#include "idleport/wheel/the_lucky_roller.h"
#include "port_fixture.h"

namespace test {
namespace {

// Boots a whole game to its menu for each test, with the port's tutorial already done. The tests
// then reach its port, screen and save through Port(), Screen() and Record().
class PortRules : public ::testing::Test {
protected:
    PortRules() : game(PortOptions(PortPlayer(true))) {}
    // The wait is not in the constructor because ASSERT_TRUE needs a function that returns void. A
    // fatal failure here also skips the test body.
    void SetUp() override { ASSERT_TRUE(game.WaitForMenu()); }
    GameFixture game;
};

TEST_F(PortRules, TheLevelRisesOnlyPastItsCost) {
    idleport::HookData data;
    const double cost = data.GetUpLvCost();
    ASSERT_GT(cost, 0);
    data.AddIncome(cost);
    EXPECT_EQ(data.hook_Lv, 1) << "income equal to the cost is not enough";
    // The sum is now cost + 1, which is past the cost; the level rise takes the cost out and
    // leaves 1.
    data.AddIncome(1);
    EXPECT_EQ(data.hook_Lv, 2);
    EXPECT_EQ(data.hook_totalMoney, 1);
    // One large credit climbs several levels and keeps the rest.
    data.AddIncome(1e9);
    EXPECT_GT(data.hook_Lv, 5);
    EXPECT_LT(data.hook_totalMoney, data.GetUpLvCost());
    // Past the last row the cost is -1: the level stops and the sum keeps growing.
    const auto rows = static_cast<std::int32_t>(idleport::HookLevelDBModel::Instance().GetList().size());
    data.hook_Lv = rows + 1;
    data.hook_totalMoney = 0;
    data.AddIncome(1e15);
    EXPECT_EQ(data.hook_Lv, rows + 1);
    EXPECT_EQ(data.hook_totalMoney, 1e15);
}

TEST_F(PortRules, AFullBarStandsPastTheLastLevel) {
    auto& port = Port();
    // Past the last row the cost is -1, which cannot serve as the slider's upper end. The bar must
    // still have a real range and stand full, whatever the sum.
    port.m_data.hook_Lv = static_cast<std::int32_t>(idleport::HookLevelDBModel::Instance().GetList().size()) + 1;
    port.m_data.hook_totalMoney = 123456789.5;
    Screen().ui.RefeshUI();
    const auto& slider = Screen().ui.lv_slider;
    EXPECT_GT(slider.Max(), slider.Min());
    EXPECT_EQ(slider.Value(), slider.Max());
}

TEST_F(PortRules, ADamagedSaveIsHeldToTheTables) {
    // Levels below 1 come back as 1, and levels beyond a table come back as its row count, so
    // table lookups stay in range. A repeated harbour name is dropped and the first keeps its
    // place; "None" survives the reading and is dealt with when harbours open.
    HookSaveData save;
    save.hook_Lv = -4;
    save.ship_countLv = 0;
    save.ship_loadLv = 100000;
    save.ship_speedLv = -1;
    save.port_Lv = 999;
    save.save_PortList = {"Port_01", "None", "Port_01", "Port_09"};
    idleport::HookData data;
    data.ReadFrom(save);
    EXPECT_EQ(data.hook_Lv, 1);
    EXPECT_EQ(data.ship_countLv, 1);
    EXPECT_EQ(data.ship_loadLv, static_cast<std::int32_t>(idleport::HookLoadLevelDBModel::Instance().GetList().size()));
    EXPECT_EQ(data.ship_speedLv, 1);
    EXPECT_EQ(data.port_Lv, static_cast<std::int32_t>(idleport::HookPortLevelDBModel::Instance().GetList().size()));
    EXPECT_GT(data.GetShipLoad(), 0);
    EXPECT_EQ(data.save_PortList, (std::vector<std::string>{"Port_01", "None", "Port_09"}));
    // Opening harbours from it: a name of no harbour is skipped, a saved one opens once.
    idleport::HookPortCtrl harbours;
    harbours.Init(data.save_PortList, 1);
    EXPECT_EQ(harbours.OpenPorts().size(), 4u);
}

TEST_F(PortRules, ABoostHalvesATripAndLeavesItsPay) {
    auto& port = Port();
    const double plain = port.DoShipIncome(600, 1);
    // The two rates offset each other in a trip's income, so they are raised together; one alone
    // would change the pay.
    port.real_Speed_Rate = port.ad_Speed_Rate;
    port.real_Reward_Rate = port.ad_Reward_Rate;
    const double boosted = port.DoShipIncome(600, 1);
    EXPECT_NEAR(boosted, plain, 1);
    port.real_Speed_Rate = port.real_Reward_Rate = 1;
}

TEST_F(PortRules, TheWheelStopsInsideTheDrawnSector) {
    idleport::TheLuckyRoller wheel(&Screen());
    wheel.Init();
    for (const auto result :
         {idleport::Rt_Result::x20, idleport::Rt_Result::x30, idleport::Rt_Result::x60, idleport::Rt_Result::x120}) {
        bool called = false;
        wheel.OnRoll(result, [&] { called = true; });
        // The two waits add up to 4.6 seconds, which pins the call between 4.4 and 4.6. Waiting
        // for it also lets the roll finish while the flag it captured by reference is still in
        // scope.
        game.Wait(4.4);
        EXPECT_FALSE(called) << "the call comes half a second after the wheel stops";
        game.Wait(0.2);
        EXPECT_TRUE(called);
        const auto sector = idleport::AnglesOf(result);
        // 1080 is three full turns of 360; what remains must fall in the drawn sector, start
        // included and end excluded.
        EXPECT_GE(wheel.number, 1080 + sector.from);
        EXPECT_LT(wheel.number, 1080 + sector.to);
        EXPECT_EQ(wheel.item_Dic.at(result)->Sprite(), wheel.item_Dic.at(result)->hight_Sp);
    }
}

TEST_F(PortRules, ChargesComeBackOverTimeAway) {
    auto& record = Record();
    record.hook_Income_ADCount = 1;
    record.hook_adTime_remain = 100;
    Port().CheckIncomeADState();
    // The first 100 seconds finish the running charge (1 to 2), the next 3599 bring another (3),
    // and the last 10 count toward the one after, leaving 3589.
    Port().RefeshIncomeADTime(100 + 3599 + 10);
    EXPECT_EQ(record.hook_Income_ADCount, 3);
    EXPECT_EQ(record.hook_adTime_remain, 3599 - 10);
    // Time enough for over two thousand charges, yet the count stops at 5.
    Port().RefeshIncomeADTime(1e7);
    EXPECT_EQ(record.hook_Income_ADCount, 5) << "never more than the most";
}

TEST_F(PortRules, EveryRewardHasItsTextsAndAPicture) {
    for (const auto& reward : idleport::HookRewardDBModel::Instance().GetList()) {
        EXPECT_FALSE(Util::ToLanguageText(reward.desc).empty()) << reward.ID;
        EXPECT_FALSE(Util::ToLanguageText(reward.showDesc).empty()) << reward.ID;
        EXPECT_FALSE(Util::ToLanguageText(reward.getDesc).empty()) << reward.ID;
        if (reward.rewardType != "fere") {
            EXPECT_FALSE(reward.iconPath.empty()) << reward.ID;
        }
    }
    ExpectNoFailures(game);
}

}  // namespace
}  // namespace test
