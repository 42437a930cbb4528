// The server time: the request's address, what a reply gives, and the failure marker.
#include <gtest/gtest.h>

#include "core/run/game_data_controller.h"
#include "core/service/common_place.h"
#include "foundation/save/player_prfs_tools.h"
#include "support/game_fixture.h"

namespace {

using TimeTool::MakeDateTime;

TEST(ServerTime, TheRequestCarriesItsJsonInTheQuery) {
    EXPECT_EQ(core::CommonPlace::RequestUrl("time.example"),
              "http://time.example:8052/game/?request=%7B%22key%22%3A%22server_time%22%7D");
    EXPECT_EQ(core::CommonPlace::RequestUrl("127.0.0.1:4321"),
              "http://127.0.0.1:4321/game/?request=%7B%22key%22%3A%22server_time%22%7D");
}

TEST(ServerTime, AReplyGivesChinaTimeOrNothing) {
    // 2020-09-13 12:26:40 UTC.
    EXPECT_EQ(core::CommonPlace::TimeOfReply(R"({"now":1600000000000})"), MakeDateTime(2020, 9, 13, 20, 26, 40));
    // A reply without a usable time is no time, not a day of 1970.
    for (const char* body :
         {"{}", R"({"now":0})", R"({"now":-5})", R"({"now":"soon"})", R"({"now":1e30})", R"({"now":253402300000000})"})
        EXPECT_FALSE(core::CommonPlace::TimeOfReply(body)) << body;
    EXPECT_ANY_THROW(core::CommonPlace::TimeOfReply("not json"));
}

TEST(ServerTime, WithoutNetworkTheListenersHearTheMarkerAtOnce) {
    test::GameFixture game;
    auto& place = core::CommonPlace::Instance();
    std::vector<TimeTool::DateTime> heard;
    place.getOnlineTimeRegister.Add([&heard](TimeTool::DateTime time) { heard.push_back(time); }, &heard);
    place.GetOnlineTime();
    EXPECT_EQ(heard, std::vector<TimeTool::DateTime>{TimeTool::MinValue()});
    EXPECT_EQ(place.SplitTime("abc"), TimeTool::MinValue());
    EXPECT_EQ(place.SplitTime("1600000000000"), MakeDateTime(2020, 9, 13, 20, 26, 40));
    place.getOnlineTimeRegister.RemoveAll(&heard);
}

}  // namespace

namespace {

// A pause backs the save up; the time away is noted only once the menu has come up in this process.
TEST(AppPause, TheTimeAwayIsNotedOnceTheMenuHasComeUp) {
    test::GameFixture game({.save = test::GameFixture::NamedPlayer()});
    auto& run = core::GameDataController::Instance();
    game.Runtime().Pause();
    game.Clock().Advance(20);
    game.Runtime().Resume();
    EXPECT_FALSE(run.tag_outside);
    ASSERT_TRUE(game.WaitForMenu());
    game.Runtime().Pause();
    game.Clock().Advance(90);
    game.Runtime().Resume();
    EXPECT_TRUE(run.tag_outside);
    EXPECT_EQ(run.time_outside, 90);
    game.Wait(0.1);
    EXPECT_TRUE(game.Runtime().GetPorts().prefs->HasKey(PlayerPrfsTools::kBackUpSaveData));
    test::ExpectNoFailures(game);
}

}  // namespace
