// The main road with real clicks in the window: the menu, a whole first life, the end screen and back.
#include "core/boot.h"
#include "core/hero/player.h"
#include "foundation/save/local_self_json_data.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/save/save_text.h"
#include "support/life_script.h"
#include "support/start_passed.h"
#include "support/window_fixture.h"

namespace {

class MainRoadWindowTest : public test::WindowTest {
protected:
    /// Boots the game for a named player who has done the tutorial, and opens the window on it.
    void BootNamedPlayer() { BootWithHero("沈守拙", false); }
};

TEST_F(MainRoadWindowTest, AWholeLifeByClicks) {
    BootNamedPlayer();
    ASSERT_TRUE(test::WaitForMenu(*driver));
    driver->Picture("menu");
    test::StartLife(*driver);
    ASSERT_FALSE(HasFatalFailure());
    driver->Picture("life");
    test::PlayFirstLifeToTheEnd(*driver);
    EXPECT_EQ(PlayerPrfsTools::PlayData().allRound, 1);
    driver->Picture("menu_after_a_life");
}

}  // namespace
