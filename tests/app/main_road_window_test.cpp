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
    void BootNamedPlayer() {
        LocalSelfJsonData save;
        save.name = "沈守拙";
        save.tag_FirstTimeIn = false;
        runtime->GetPorts().prefs->SetString(PlayerPrfsTools::kLocalSaveData, SaveText::Encode(ToSaveJson(save)));
        test::PassStart(*runtime->GetPorts().prefs);
        core::Boot(*runtime, core::Settings{});
        runtime->Frame();
        window = std::make_unique<window::GameWindow>(*runtime, window::ContentDir());
        ASSERT_TRUE(window->Open(QSize(540, 960)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window->View()));
        driver = std::make_unique<test::WindowDriver>(*window);
        driver->Settle();
    }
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
