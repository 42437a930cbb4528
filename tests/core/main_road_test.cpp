// The main road of the game, played by taps: the menu, a whole life, the end screen, and back for a
// second life that inherits nothing of the first.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/ending/game_over_ui_controller.h"
#include "core/hero/player.h"
#include "core/menu/main_ctrl.h"
#include "core/run/global.h"
#include "foundation/save/player_prfs_tools.h"
#include "support/game_fixture.h"
#include "support/life_script.h"

namespace {

using test::GameFixture;

TEST(MainRoad, AWholeLifeByTapsAndASecondLifeThatInheritsNothing) {
    GameFixture game({.save = GameFixture::NamedPlayer()});
    test::StartLife(game.Player());
    auto& player = core::Player::Instance();
    EXPECT_EQ(core::GameDataController::Instance().year, 18);
    EXPECT_EQ(player.money, 100000);

    // What the skills and the partners of a life leave on the hero.
    player.ChangeReputation(700);
    player.adjFere_2005 = 0.3;
    player.discount_BuyLand_talent = 0.2;
    player.tag_keepMood50 = true;
    player.rollNullFereRate = 0.5f;
    core::GameDataController::Instance().bugLand = 3;

    test::PlayUntilAge(game.Player(), 60);
    auto& scene = test::LifeScene();
    // The retirement age: the first life is offered five more years for free.
    ASSERT_TRUE(game.Tap(game.Game()->btnNextYear));
    ASSERT_TRUE(scene.offer.IsShown());
    ASSERT_TRUE(scene.offer.fere_btn.IsShown());
    EXPECT_FALSE(scene.offer.ad_btn.IsShown());
    ASSERT_TRUE(game.Tap(scene.offer.fere_btn));
    test::ReadMessages(game.Player());
    EXPECT_EQ(core::GameDataController::Instance().year, 61);
    EXPECT_EQ(player.year_Max, 65);

    test::PlayUntilAge(game.Player(), 65);
    // After the free years no offer comes again: the confirmation does.
    ASSERT_TRUE(game.Tap(game.Game()->btnNextYear));
    EXPECT_FALSE(scene.offer.IsShown());
    ASSERT_TRUE(scene.ensure.IsShown());
    EXPECT_EQ(core::GameDataController::Instance().year, 65);
    // The cash stayed where it started; the spouse's yearly gifts are what the fortune grew by.
    EXPECT_EQ(player.money, 100000);
    const double fortune = player.GetTotalMoney();
    ASSERT_TRUE(game.Tap(scene.ensure.btnOk));
    EXPECT_FALSE(core::Global::Instance().isGameStart);

    const auto& save = PlayerPrfsTools::PlayData();
    EXPECT_EQ(save.allRound, 1);
    // The first life's average is that life's fortune at its end.
    EXPECT_EQ(save.retireMoneyAvg, std::round(fortune));
    EXPECT_GT(save.talentPoint, 180);
    EXPECT_EQ(save.wellKnownTime, 0);
    EXPECT_EQ(save.littleFameTime, 1);
    test::LeaveEndScreen(game.Player());

    test::StartLife(game.Player());
    EXPECT_EQ(core::GameDataController::Instance().year, 18);
    EXPECT_EQ(player.money, 100000);
    EXPECT_EQ(player.year_Max, 60);
    EXPECT_EQ(player.GetReputation(), 0);
    EXPECT_EQ(player.adjFere_2005, 0);
    EXPECT_EQ(player.discount_BuyLand_talent, 0);
    EXPECT_FALSE(player.tag_keepMood50);
    EXPECT_EQ(player.rollNullFereRate, 1.0f);
    EXPECT_EQ(player.GetPlayerRecord().size(), 1u);
    EXPECT_EQ(core::GameDataController::Instance().bugLand, 0);
    EXPECT_FALSE(game.Game()->ifChosead);
    EXPECT_FALSE(game.Game()->tag_sureADTab);
    // The second life pays its extra years: the video, and diamonds, are offered instead.
    test::PlayUntilAge(game.Player(), 60);
    ASSERT_TRUE(game.Tap(game.Game()->btnNextYear));
    auto& second = test::LifeScene();
    ASSERT_TRUE(second.offer.IsShown());
    EXPECT_FALSE(second.offer.fere_btn.IsShown());
    EXPECT_TRUE(second.offer.ad_btn.IsShown());
    test::ExpectNoFailures(game);
}

// The screen stays awake from the menu on, through the life and back: a year can sit on screen for
// minutes while the player reads it.
TEST(MainRoad, TheScreenIsKeptAwakeFromTheMenuOn) {
    struct Awake final : engine::ScreenAwake {
        explicit Awake(std::shared_ptr<bool> kept) : kept(std::move(kept)) {}
        void Keep(bool on) override { *kept = on; }
        std::shared_ptr<bool> kept;
    };
    auto kept = std::make_shared<bool>(false);
    GameFixture game({.save = GameFixture::NamedPlayer(),
                      .machine = [kept](engine::Ports& ports) { ports.awake = std::make_unique<Awake>(kept); }});
    ASSERT_TRUE(game.WaitForMenu());
    EXPECT_TRUE(*kept);
    test::StartLife(game.Player());
    EXPECT_TRUE(*kept);
}

}  // namespace
