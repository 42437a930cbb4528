// The port played by taps through the menu: the tutorial, upgrades, ships that pay, and the screen.
#include "port_fixture.h"

#include "idleport/links/links.h"
#include "idleport/map/hook_ship.h"
#include "idleport/screen/guid_hook.h"
#include "services/hook/hook_ad_panels.h"

namespace test {
namespace {

TEST(PortPlay, TutorialIsFinishedByTaps) {
    GameFixture game(PortOptions(PortPlayer(false)));
    OpenPort(game);
    auto& screen = Screen();
    auto& ui = screen.ui;
    EXPECT_EQ(Port().m_data.hook_money, 80);
    // Under the tutorial's dimming only the lifted page and control answer.
    EXPECT_FALSE(game.Tap(screen.btnClose));
    EXPECT_FALSE(game.Tap(ui.loadLv_btn));
    auto* intro = screen.guide.guid_list[0];
    ASSERT_TRUE(game.Tap(intro->btnNext));
    EXPECT_FALSE(game.Tap(ui.countLv_btn));
    ASSERT_TRUE(game.Tap(ui.loadLv_btn));
    ASSERT_TRUE(game.Tap(ui.speedLv_btn));
    ASSERT_TRUE(game.Tap(ui.countLv_btn));
    EXPECT_EQ(Port().m_data.ship_loadLv, 2);
    EXPECT_EQ(Port().m_data.ship_speedLv, 2);
    EXPECT_EQ(Port().m_data.ship_countLv, 2);
    EXPECT_FALSE(game.Tap(screen.btnClose)) << "the mask must block the close button";
    ASSERT_TRUE(game.Tap(ui.adTime_btn));
    // The boost offer opens with its free button, which the tutorial lifts with the boost button.
    auto* free = idleport::links::BoostTutorialButton();
    ASSERT_NE(free, nullptr);
    ASSERT_TRUE(game.Tap(*free));
    EXPECT_TRUE(Record().tag_onHookGuid);
    EXPECT_FALSE(screen.guide.Running());
    EXPECT_EQ(Port().real_Speed_Rate, 2);
    ASSERT_TRUE(game.Tap(services::HookADSpeed::instance->btnClose));
    ASSERT_TRUE(game.Tap(screen.btnClose));
    EXPECT_FALSE(Screen().IsShown());
    ExpectNoFailures(game);
}

TEST(PortPlay, ShipsSailAndPayWhileTheScreenIsClosed) {
    GameFixture game(PortOptions(PortPlayer(true)));
    ASSERT_TRUE(game.WaitForMenu());
    ASSERT_TRUE(Port().tag_init) << "a finished tutorial starts the port with the menu";
    const double before = Port().m_data.hook_LvMoney;
    game.Wait(30);
    EXPECT_GT(Port().m_data.hook_LvMoney, before);
    EXPECT_FALSE(Screen().IsShown());
    ASSERT_EQ(Port().m_shipCtrl.Ships().size(), 1u);
    ExpectNoFailures(game);
}

}  // namespace
}  // namespace test
