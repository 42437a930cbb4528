// Time away from the port is paid once: across pause and resume, quit and start, and a clock set back
// or far ahead.
#include <chrono>

#include "core/messages/main_hint_ctrl.h"
#include "engine/numbers.h"
#include "engine/ports/preference_store.h"
#include "idleport/screen/hook_offline_tip.h"
#include "port_fixture.h"

namespace test {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

/// The income that `seconds` away pay with no boost, at the port's current levels.
double OfflinePay(double seconds) {
    auto& port = Port();
    return static_cast<double>(engine::RoundToLong(seconds * port.ship_speedCa * port.ship_load * port.ship_count *
                                                   (port.extraAdd + 100) / 100));
}

class TimeAway : public ::testing::Test {
protected:
    TimeAway() : game(PortOptions(PortPlayer(true))) {}
    void SetUp() override {
        ASSERT_TRUE(game.WaitForMenu());
        ASSERT_TRUE(Port().tag_init);
    }
    /// The device sleeps for a while: the wall clock moves, no frame runs.
    void Sleep(std::chrono::seconds away) {
        game.Runtime().Pause();
        game.Clock().SetNow(game.Clock().Now() + away);
        game.Runtime().Resume();
        game.Wait(GameFixture::kFrame);
    }
    double Money() { return Port().m_data.hook_LvMoney; }

    GameFixture game;
};

TEST_F(TimeAway, PauseAndResumePayTheSpanOnce) {
    const double before = Money();
    Sleep(hours{1});
    EXPECT_NEAR(Money() - before, OfflinePay(3600), OfflinePay(2));
    // A platform may tell of a resume twice with no pause between. The runtime's own resume returns at once
    // when nothing is paused, so the second notice goes to the listeners as the platform's would, and the
    // port's own guard must pay nothing more.
    const double after = Money();
    game.Runtime().onPause(false);
    game.Wait(GameFixture::kFrame);
    EXPECT_LT(Money() - after, OfflinePay(1));
    ExpectNoFailures(game);
}

TEST_F(TimeAway, AShortAbsencePaysNothing) {
    const double before = Money();
    Sleep(std::chrono::seconds{100});
    EXPECT_LT(Money() - before, OfflinePay(1));
    ExpectNoFailures(game);
}

TEST_F(TimeAway, AtMostEightHoursArePaid) {
    const double before = Money();
    Sleep(hours{30});
    EXPECT_NEAR(Money() - before, OfflinePay(28800), OfflinePay(2));
    ExpectNoFailures(game);
}

TEST_F(TimeAway, QuitAndStartPayTheSpanOnce) {
    game.Wait(5);
    const double before = Money();
    game.Runtime().Quit();
    game.Clock().SetNow(game.Clock().Now() + hours{2});
    game.Restart();
    // The menu greets the player with the popup of the time away, whose amount read back exactly.
    auto* tip = core::MainHintCtrl::instance ? core::MainHintCtrl::instance->m_HookOfflineTip : nullptr;
    ASSERT_TRUE(game.WaitUntil([&] {
        tip = core::MainHintCtrl::instance ? core::MainHintCtrl::instance->m_HookOfflineTip : nullptr;
        return tip && tip->IsShown();
    }));
    const double paid = Money() - before;
    EXPECT_NEAR(paid, OfflinePay(7200), OfflinePay(10));
    EXPECT_EQ(tip->income, paid);
    EXPECT_NEAR(tip->times, 7200, 2);
    ASSERT_TRUE(game.WaitUntil([&] { return game.Runtime().CanTap(tip->btnClose); })) << game.ShownModals();
    ASSERT_TRUE(game.Tap(tip->btnClose));
    ASSERT_TRUE(game.WaitForMenu()) << game.ShownModals();
    // Pausing at once and resuming pays only what the pause covered.
    const double started = Money();
    Sleep(minutes{3});
    EXPECT_NEAR(Money() - started, OfflinePay(180), OfflinePay(10));
    ExpectNoFailures(game);
}

TEST_F(TimeAway, AClockSetBackAndForwardPaysNoSpanTwice) {
    // Away an hour, paid; then the clock is set back an hour and forward again.
    Sleep(hours{1});
    const double paid = Money();
    Sleep(-hours{1});
    EXPECT_LT(Money() - paid, OfflinePay(1)) << "a clock set back pays nothing";
    Sleep(hours{1});
    EXPECT_LT(Money() - paid, OfflinePay(3)) << "the hour already paid is not paid again";
    ExpectNoFailures(game);
}

TEST_F(TimeAway, AClockFarAheadPaysEightHoursAndThenWaitsForItself) {
    const double before = Money();
    Sleep(hours{24 * 400});
    EXPECT_NEAR(Money() - before, OfflinePay(28800), OfflinePay(2));
    // Set right again, the stamps stand in the future: nothing is paid until the clock catches up.
    const double paid = Money();
    Sleep(-hours{24 * 400} + hours{1});
    EXPECT_LT(Money() - paid, OfflinePay(1));
    ExpectNoFailures(game);
}

}  // namespace
}  // namespace test
