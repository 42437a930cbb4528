// The run state and its helpers: the warm-life decision, skill parameters, the guest id, the married
// counts, the shared skills and the daily-refresh watcher.
#include <gtest/gtest.h>

#include <regex>

#include "core/game/common_skill.h"
#include "core/hero/player.h"
#include "core/run/global.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/stream/time_tool.h"
#include "foundation/tables/string_to_struct.h"
#include "services/guest_id.h"
#include "support/game_fixture.h"
#include "support/life_script.h"

namespace {

using test::GameFixture;

// Each row boots its own game on a planted save. The decision falls while the life starts, so both
// the flag and the countdown are read after StartLife.
TEST(RunState, WarmLivesComeFromTheThirdLifeOnAtTheEndOfACountdown) {
    struct Case {
        double lives;
        int countdown;
        bool warm;
        // Equal bounds pin an exact value: a countdown of 4 must come out as 3. A countdown
        // already at 0 is drawn anew, and any result from 3 to 6 passes.
        int lowest, highest;  // the countdown afterwards
    };
    // Reaching zero is not enough: 5 lives with a countdown of 1 step down to 0 and stay normal,
    // and only a life that starts at 0 is warm. With 2 lives the countdown is drawn again without
    // a warm life.
    const Case cases[] = {
        {0, 0, false, 0, 0}, {2, 0, false, 3, 6}, {5, 1, false, 0, 0}, {5, 0, true, 3, 6}, {3, 4, false, 3, 3},
    };
    for (const auto& c : cases) {
        auto save = GameFixture::NamedPlayer();
        save.allRound = c.lives;
        save.warmCal = c.countdown;
        GameFixture game({.save = save});
        test::StartLife(game.Player());
        EXPECT_EQ(core::GameDataController::Instance().tag_warm, c.warm) << c.lives << " lives, " << c.countdown;
        const int after = PlayerPrfsTools::PlayData().warmCal;
        EXPECT_GE(after, c.lowest) << c.lives << " lives, " << c.countdown;
        EXPECT_LE(after, c.highest) << c.lives << " lives, " << c.countdown;
        test::ExpectNoFailures(game);
    }
}

TEST(RunState, ParametersDayNamesAndTheGuestId) {
    GameFixture game;
    std::vector<StringToStruct> list;
    // Semicolons part the entries and underscores their fields: two numbers to look up by, a type
    // and a value. The pair 0, 0 stands twice on purpose: both entries stay in the list, and the
    // lookup gives the first, 5 and not 7.
    core::Global::SetSkillParamsList(list, "0_0_int_5;1_0_float_0.5;0_0_int_7");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(core::Global::GetParam(list, 0, 0)->value, "5");
    EXPECT_EQ(core::Global::GetParam(list, 1, 0)->value, "0.5");
    EXPECT_EQ(core::Global::GetParam(list, 2, 0), nullptr);
    EXPECT_EQ(core::Global::GetDayName(Time_Day::None), "");
    // 8 lies one past D7, so a day outside the week must give an empty name, as None does.
    EXPECT_EQ(core::Global::GetDayName(static_cast<Time_Day>(8)), "");
    EXPECT_EQ(core::Global::GetDayName(Time_Day::D7), Util::ToLanguageText("tx_code_time_day_7"));

    auto& run = core::GameDataController::Instance();
    // Held as a copy, so it can still be compared after the restart below.
    const std::string id = run.GetGuestId();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{2}"))) << id;
    EXPECT_EQ(run.GetGuestId(), id);
    EXPECT_EQ(services::GuestId(), id) << "analytics and the compliance check know the player by the same id";
    game.Restart();
    // The run state is fetched again here instead of through the reference taken before the
    // restart.
    EXPECT_EQ(core::GameDataController::Instance().GetGuestId(), id);
    test::ExpectNoFailures(game);
}

TEST(RunState, MarriagesAreCountedForThePartnerSexOfTheSave) {
    GameFixture game({.save = GameFixture::NamedPlayer()});
    auto& run = core::GameDataController::Instance();
    run.RecordFere(1003);
    run.RecordFere(1003);
    run.RecordFere(2001);
    const auto& married = PlayerPrfsTools::PlayData().fereMarriedList;
    // A repeated partner raises the count of its one entry, and entries keep the order of the
    // first marriage. Both 1003 and 2001 land in the same list, so the id does not choose it.
    EXPECT_EQ(married.FemaleFereMarriedList, (std::vector<FereMarried>{{1003, 2}, {2001, 1}}));
    EXPECT_TRUE(married.MaleFereMarriedList.empty());
}

TEST(RunState, GoodsNotInThisLifesMarketArePaidInCashWithOneMessage) {
    GameFixture game({.save = GameFixture::NamedPlayer()});
    test::StartLife(game.Player());
    auto& hero = core::Player::Instance();
    auto& hints = test::LifeScene().hints;
    const double cash = hero.money;
    core::CommonSkill::Instance().AddShopItem(1005, 2, true);
    // Two pieces pay 4,600, which is 2,300 each; the third brings the total to 6,900.
    EXPECT_EQ(hero.money, cash + 4600);
    ASSERT_EQ(hints.otherInformEventList.size(), 1u);
    EXPECT_NE(hints.otherInformEventList.front().text.find("4,600"), std::string::npos);
    core::CommonSkill::Instance().AddShopItem(1005, 1, true);
    EXPECT_EQ(hero.money, cash + 6900);
    // The first message is still unread in the queue, and the second payment adds none beside it.
    EXPECT_EQ(hints.otherInformEventList.size(), 1u);

    core::CommonSkill::Instance().IncreseRollFereRate(10);
    core::CommonSkill::Instance().IncreseRollFereRate(10);
    // Each call takes 0.1 off the starting 1.0. Two cuts of ten percent in a row would leave 0.81,
    // which the tolerance rejects.
    EXPECT_NEAR(hero.rollNullFereRate, 0.8f, 1e-6);
    test::ExpectNoFailures(game);
}

// The daily reset at 05:00 China time, from the stamp of the last one.
TEST(DailyWatcher, ResetsOnceTheBoundaryAfterTheLastStampHasPassed) {
    using TimeTool::MakeDateTime;
    struct Case {
        std::string stamp;
        TimeTool::DateTime chinaNow;
        bool reset;
    };
    const auto stamp = [](int y, int m, int d, int h, int min) {
        return TimeTool::FormatDateTime(MakeDateTime(y, m, d, h, min));
    };
    // The boundary is the first 05:00 after the stamp, and that minute itself counts: stamped at
    // 06:10 on 1 March, 04:59 the next day is too early and 05:00 resets.
    const Case cases[] = {
        {stamp(2024, 3, 1, 6, 10), MakeDateTime(2024, 3, 2, 4, 59), false},
        {stamp(2024, 3, 1, 6, 10), MakeDateTime(2024, 3, 2, 5, 0), true},
        {stamp(2024, 3, 2, 3, 0), MakeDateTime(2024, 3, 2, 5, 0), true},
        {stamp(2024, 3, 2, 5, 30), MakeDateTime(2024, 3, 2, 23, 0), false},
        // A stamp from before five, seen before five the next day: that morning's boundary has passed.
        {stamp(2024, 3, 1, 3, 0), MakeDateTime(2024, 3, 2, 4, 0), true},
        // A damaged stamp counts as none, which is long past.
        {"not a time", MakeDateTime(2024, 3, 2, 12, 0), true},
        // A stamp in the future waits for the date to pass it.
        {stamp(2024, 3, 5, 12, 0), MakeDateTime(2024, 3, 2, 12, 0), false},
    };
    for (const auto& c : cases) {
        GameFixture::Options options{.save = GameFixture::NamedPlayer()};
        // The rows give China wall time while the game's clock starts from UTC, so the offset
        // comes off: 05:00 on 2 March starts at 21:00 on 1 March.
        options.start = std::chrono::sys_seconds(c.chinaNow.time_since_epoch()) - TimeTool::kChinaOffset;
        GameFixture game(options);
        auto& store = *game.Runtime().GetPorts().prefs;
        // Stamp and counter are planted before the menu is awaited, so the watcher finds them
        // there. The zero makes a refill visible.
        store.SetString(PlayerPrfsTools::kRefreshTimeRecord, c.stamp);
        PlayerPrfsTools::PlayData().hook_Income_ADCount = 0;
        ASSERT_TRUE(game.WaitForMenu());
        game.Wait(1.5);
        const bool reset = store.GetString(PlayerPrfsTools::kRefreshTimeRecord, "") != c.stamp;
        EXPECT_EQ(reset, c.reset) << "stamp " << c.stamp << ", China time " << TimeTool::FormatDateTime(c.chinaNow);
        // Compares two truths, so it checks both ways: the counter is full after a reset and must
        // not be full without one.
        EXPECT_EQ(PlayerPrfsTools::PlayData().hook_Income_ADCount == PlayerPrfsTools::kHookIncomeAdsPerDay, c.reset);
        test::ExpectNoFailures(game);
    }
}

}  // namespace
