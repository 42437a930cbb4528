// A first start as a new player meets it with nothing but taps: the consent, the real-name check with
// the stand-in's made-up adult, the menu and a rolled name, in less than a minute of the game's time.
#include <gtest/gtest.h>

#include <thread>

#include "core/menu/main_ctrl.h"
#include "engine/ports/machine.h"
#include "foundation/save/player_prfs_tools.h"
#include "services/compliance/anti_manager.h"
#include "services/compliance/vantrel_manager.h"
#include "services/naming/write_name.h"
#include "standins/platform_stand_ins.h"
#include "support/game_fixture.h"

namespace {

using services::Vantrel::VantrelManager;

/// Lets frames pass at the pace of a window, so that the network's real time and the game's agree.
bool Paced(test::GameFixture& game, const std::function<bool()>& done, double seconds = 20) {
    for (double passed = 0; passed < seconds; passed += test::GameFixture::kFrame) {
        if (done()) return true;
        game.Wait(test::GameFixture::kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return done();
}

TEST(FirstStart, ConsentRealNameMenuAndARolledNameByTapsInUnderAMinute) {
    test::GameFixture::Options options;
    options.startPassed = false;
    options.beforeBoot = [](engine::Runtime& runtime) {
        runtime.GetPorts().http = engine::MakeCurlHttp();
        standins::InstallPlatformStandIns(runtime, {});
    };
    test::GameFixture game(std::move(options));
    const double start = game.Runtime().Time();
    auto& manager = VantrelManager::Instance();

    ASSERT_TRUE(Paced(game, [&] { return manager.privacyPanel.IsShown(); }));
    ASSERT_TRUE(game.Tap(manager.privacyPanel.agree_Btn));

    auto& panel = manager.antiPanel;
    ASSERT_TRUE(
        Paced(game, [&] { return panel.IsShown() && services::Vantrel::AntiManager::Instance().hasGetPubkey; }));
    ASSERT_TRUE(game.Tap(panel.standInLine));
    ASSERT_TRUE(game.Tap(panel.agreeToggle));
    ASSERT_TRUE(game.Tap(panel.ok_Button));
    ASSERT_TRUE(Paced(game, [&] {
        return game.Menu() && core::MainCtrl::Process().hasLoad && !core::MainCtrl::Process().duringLoad &&
               game.Runtime().CanTap(game.Menu()->btnStart);
    }));

    ASSERT_TRUE(game.Tap(game.Menu()->btnStart));
    auto& naming = *game.Menu()->writeName;
    ASSERT_TRUE(naming.IsShown());
    const std::string rolled = naming.inF.Text();
    ASSERT_FALSE(rolled.empty());
    ASSERT_TRUE(game.Tap(naming.btnOk));
    EXPECT_EQ(PlayerPrfsTools::PlayData().name, rolled);
    EXPECT_LT(game.Runtime().Time() - start, 60.0);
    test::ExpectNoFailures(game);
}

}  // namespace
