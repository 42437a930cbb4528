// The main road of the game, played by taps: the menu, a whole life, the end screen, and back.
#include <gtest/gtest.h>

#include "core/game/game_ctrl.h"
#include "core/menu/main_ctrl.h"
#include "core/run/game_data_controller.h"
#include "support/game_fixture.h"

namespace {

using test::GameFixture;

TEST(MainRoad, MenuOpensAndALifeStarts) {
    GameFixture game({.save = GameFixture::NamedPlayer()});
    ASSERT_TRUE(game.WaitForMenu());
    test::ExpectNoFailures(game);
    ASSERT_TRUE(game.Tap(game.Menu()->btnStart));
    ASSERT_TRUE(game.WaitForLife());
    EXPECT_EQ(core::GameDataController::Instance().year, 18);
    test::ExpectNoFailures(game);
}

}  // namespace
