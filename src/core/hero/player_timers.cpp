// The two routines that the hero runs for the whole process: the daily-refresh watcher, and the random
// name lists. They run on the hero's object because it outlives every scene.
#include "core/hero/player.h"
#include "core/menu/main_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "engine/runtime.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/stream/time_tool.h"

namespace core {
namespace {

/// A missing stamp is a date long past, so the first check resets.
constexpr const char* kNoStamp = "2019/6/15";
/// The stamp's own hour is compared with this fixed hour, the current hour with the reset hour.
constexpr int kStampResetHour = 5;

/// Whether the daily reset is due, from the last stamp and China time now.
bool ResetDue(TimeTool::DateTime stamp, TimeTool::DateTime now, int resetHour) {
    const int days = TimeTool::WholeDays(TimeTool::DatePart(stamp), TimeTool::DatePart(now));
    const int hour = TimeTool::HourOf(now);
    const bool stampBeforeReset = TimeTool::HourOf(stamp) < kStampResetHour;
    if (days > 1) return true;
    // A stamp from before the reset hour belongs to the day before, so the next morning's boundary
    // has passed even when it is not yet the reset hour again.
    if (days == 1) return hour >= resetHour || stampBeforeReset;
    return days == 0 && hour >= resetHour && stampBeforeReset;
}

}  // namespace

void Player::StartRecordTime() {
    if (isStartRecord) return;
    isStartRecord = true;
    engine::Runtime::Current().Routines().Start(*this, RecordRefreshTime(), "daily refresh watcher");
}

engine::Routine Player::RecordRefreshTime() {
    auto& store = *engine::Runtime::Current().GetPorts().prefs;
    co_await Global::Instance().WaitForOneSeconds;
    while (true) {
        std::string text = store.GetString(PlayerPrfsTools::kRefreshTimeRecord, kNoStamp);
        // A damaged stamp counts as none, so the watcher goes on and the next check resets.
        auto stamp = TimeTool::ParseDateTime(text);
        if (!stamp) {
            text = kNoStamp;
            stamp = TimeTool::ParseDateTime(text);
        }
        const auto now = TimeTool::ChinaNow();
        const int days = TimeTool::WholeDays(TimeTool::DatePart(*stamp), TimeTool::DatePart(now));
        if (ResetDue(*stamp, now, GameDataController::Instance().RefreshTimeHour)) {
            RefreshSignInTime(text);
            PlayerPrfsTools::SaveRefreshTime();
        }
        if (days >= 1) PlayerPrfsTools::RefreshNewUser();
        co_await Global::Instance().WaitForOneSeconds;
    }
}

void Player::RefreshSignInTime(const std::string& stamp) {
    if (auto menu = MainCtrl::instance) menu->SignInRefreshTime(stamp);
}

void Player::StartInitName() {
    engine::Runtime::Current().Routines().Start(*this, InitNameRoutine(), "random name lists");
}

engine::Routine Player::InitNameRoutine() { co_await GameDataController::Instance().init_main(); }

}  // namespace core
