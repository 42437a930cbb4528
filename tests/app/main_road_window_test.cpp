// The main road with real clicks in the window: the menu, a whole first life, the end screen and back;
// and the question asked of a player who closes the window in the middle of a life.
#include "core/boot.h"
#include "core/game/leave_question.h"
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

TEST_F(MainRoadWindowTest, ClosingTheWindowInALifeAsksFirst) {
    BootNamedPlayer();
    ASSERT_TRUE(test::WaitForMenu(*driver));
    // In the menu nothing is lost: the window closes at once. That is checked last.
    test::StartLife(*driver);
    ASSERT_FALSE(HasFatalFailure());
    auto* question = static_cast<core::LeaveQuestion*>(runtime->Top().Find("leaveQuestion"));
    ASSERT_NE(question, nullptr);

    window->View().close();
    EXPECT_FALSE(window->IsQuitting());
    EXPECT_TRUE(window->View().isVisible());
    ASSERT_TRUE(question->IsShown());
    const std::string age = std::to_string(core::GameDataController::Instance().year);
    EXPECT_NE(question->txText.GetText().find(age + "岁"), std::string::npos) << question->txText.GetText();
    driver->Wait(0.3);
    driver->Picture("leave_question");
    // Staying goes back to the life, which plays on.
    ASSERT_TRUE(driver->Tap(question->btnStay));
    EXPECT_FALSE(question->IsShown());
    test::NextYear(*driver);
    ASSERT_FALSE(HasFatalFailure());

    window->View().close();
    ASSERT_TRUE(question->IsShown());
    ASSERT_TRUE(driver->Tap(question->btnLeave));
    driver->Wait(0.1);
    EXPECT_TRUE(runtime->IsQuitting());
    EXPECT_TRUE(window->IsQuitting());
}

TEST_F(MainRoadWindowTest, ClosingTheWindowInTheMenuAsksNothing) {
    BootNamedPlayer();
    ASSERT_TRUE(test::WaitForMenu(*driver));
    window->View().close();
    EXPECT_TRUE(window->IsQuitting());
}

}  // namespace
