// The main road with real clicks in the window: the menu, a whole first life, the end screen and back;
// and the question asked of a player who closes the window in the middle of a life.
#include <QQuickItem>

#include "core/boot.h"
#include "core/game/leave_question.h"
#include "core/hero/player.h"
#include "foundation/save/local_self_json_data.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/save/save_text.h"
#include "support/life_script.h"
#include "support/start_passed.h"
#include "support/window_fixture.h"
#include "window/items.h"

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

struct Shape {
    int width, height;
};

/// A first life whose story and guide are far longer than the game's texts make them today, at each
/// window shape.
class LongStoryWindowTest : public MainRoadWindowTest, public ::testing::WithParamInterface<Shape> {
protected:
    /// The bubble of the end screen's guide step that is up and points home.
    QQuickItem* HomeStepsBubble() {
        auto& over = test::LifeScene().gameOver;
        for (auto* step : over.guid_list) {
            if (!step->IsShown() || !(step->target == &test::EndScreenWayHome())) continue;
            for (QQuickItem* up = window::ItemShowing(window->View().rootObject(), step->txText); up;
                 up = up->parentItem())
                if (up->objectName() == QLatin1String("bubble")) return up;
        }
        return nullptr;
    }
};

/// The end screen's guide is followed by clicks to the way home, which neither the story, however far it
/// pushes it down, nor the bubble, however tall its words make it, hides then.
TEST_P(LongStoryWindowTest, TheEndScreensGuideLeadsHomeByClicks) {
    ReplaceText("tx_code_PlayerNameRecord",
                "{0}，你生在临川渡口。父亲撑了一辈子的渡船，母亲在码头上卖茶，家里的铺面不过一间半的门脸，"
                "柜台上摆着一杆秤、一把算盘。你十八岁那年，父亲把钥匙交到你手里，说渡口的人来来往往，做买卖"
                "要像撑船，稳字当头。那年春汛来得早，你守着铺面，一个人过了头一个年关。");
    // Eight lines or so in the bubble, where the game's own words take two.
    const std::string longWayHome =
        "好了，这一世的账算完了。族谱上记下的每一笔，祖宅里的先人都看得见；天赋点留着，下一世用得着。"
        "回到祖宅，先在宗祠里上一炷香，看看这一世攒下的天赋点能换些什么本事，再翻翻传家的宝贝，"
        "歇一歇脚，喝一盏茶，听老管家讲讲渡口这些年的新鲜事，等河上的船再靠岸，就开始下一世吧。";
    ReplaceText("tx_guide_over_ok", longWayHome);
    ReplaceText("tx_guide_over_ok_acm", longWayHome);
    BootWithHero("沈守拙", false, QSize(GetParam().width, GetParam().height));
    ASSERT_TRUE(test::WaitForMenu(*driver));
    test::StartLife(*driver);
    ASSERT_FALSE(HasFatalFailure());
    test::PlayFirstLifeToTheEndScreen(*driver);
    ASSERT_FALSE(HasFatalFailure());
    test::FollowEndScreenGuideHome(*driver);
    ASSERT_FALSE(HasFatalFailure());

    // As the player sees it, before any scrolling a tap would do.
    driver->Picture("end_screen_long_guide_" + std::to_string(GetParam().width) + "x" +
                    std::to_string(GetParam().height));
    QQuickItem* bubble = HomeStepsBubble();
    ASSERT_NE(bubble, nullptr);
    QQuickItem* home = window::ItemShowing(window->View().rootObject(), test::EndScreenWayHome());
    ASSERT_NE(home, nullptr);
    EXPECT_LE(window::WindowRect(home).bottom(), window::WindowRect(bubble).top()) << "the bubble hides the way home";
    EXPECT_GE(window::WindowRect(home).top(), window::StageRect(home).top()) << "the way home is scrolled away";

    ASSERT_TRUE(driver->Tap(test::EndScreenWayHome()));
    test::FollowMenuGuides(*driver);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(PlayerPrfsTools::PlayData().allRound, 1);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, LongStoryWindowTest,
                         ::testing::Values(Shape{600, 800}, Shape{540, 960}, Shape{450, 1050}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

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
