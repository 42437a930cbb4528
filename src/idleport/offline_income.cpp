// The time away from the port: stamped when the game pauses, settled when it resumes and when the port
// starts, each span paid once and at most eight hours of it, the boost's part at the boost's rate.
#include <cmath>
#include <limits>

#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"
#include "foundation/stream/time_tool.h"
#include "idleport/hook_ctrl.h"
#include "idleport/hubs.h"

namespace idleport {
namespace {

/// Up to this much time away pays nothing (the charges still come back over it).
constexpr double kLeastTimeAway = 120;
/// Beyond the range of a 64-bit whole number an amount can no longer be credited exactly.
constexpr double kLargestCredit = 9.2233720368547758e18;

engine::PreferenceStore& Prefs() { return *engine::CurrentRuntime().GetPorts().prefs; }

/// A stored stamp, or nothing when it is empty or unreadable.
std::optional<TimeTool::DateTime> Stamp(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return TimeTool::ParseDateTime(text);
}

std::optional<TimeTool::DateTime> BackTime() { return Stamp(Prefs().GetString(kHookBackTime, "")); }

/// The later of the two stamps, or nothing when neither can be read.
std::optional<TimeTool::DateTime> SettleFrom(const std::optional<TimeTool::DateTime>& back,
                                             const std::optional<TimeTool::DateTime>& income) {
    if (!back) return income;
    if (!income) return back;
    return std::max(*back, *income);
}

bool Overflows(double amount) { return !std::isfinite(amount) || std::abs(amount) >= kLargestCredit; }

}  // namespace

void HookCtrl::OnPause(bool isPause) {
    if (isPause) {
        if (!tag_init) return;
        auto& prefs = Prefs();
        prefs.SetString(kHookBackTime, TimeTool::GetNewTime(TimeTool::ChinaNow(), prefs.GetString(kHookBackTime, "")));
        SaveNow();
        return;
    }
    if (tag_init)
        SettleFromBackTime();
    else
        showOfflineIncome() = true;
}

void HookCtrl::SettleFromBackTime() {
    const auto back = BackTime();
    if (!back) {
        showOfflineIncome() = true;
        return;
    }
    // From the later of the pause and the last income, as at the port's start: a second resume, or a
    // clock set back and forward again, then pays no span twice.
    const auto start = SettleFrom(back, Stamp(PlayerPrfsTools::PlayData().hookSave.incomeTime));
    const TimeTool::DateTime now = TimeTool::ChinaNow();
    if (now <= *start) return;
    DoShipIncome(static_cast<double>(engine::RoundToLong(static_cast<double>((now - *start).count()))));
    if (hubs::MenuExists()) hubs::ShowNextMenuHint();
}

void HookCtrl::CalOfflineIncome(const std::string& incomeTime) {
    const auto start = SettleFrom(BackTime().value_or(TimeTool::MinValue()), Stamp(incomeTime));
    const TimeTool::DateTime now = TimeTool::ChinaNow();
    if (now <= *start) return;
    DoShipIncome(static_cast<double>(engine::RoundToLong(static_cast<double>((now - *start).count()))));
}

void HookCtrl::DoShipIncome(double offline_time) {
    RefeshIncomeADTime(offline_time);
    if (offline_time <= kLeastTimeAway) return;
    offline_time = std::min(offline_time, static_cast<double>(kMaxBoostTime));
    const double bonus = (extraAdd + 100) / 100;
    const double base = static_cast<double>(ship_speedCa) * ship_load * ship_count;
    const double boost = std::max(0.0, static_cast<double>(adTime_remain().Get()));
    const bool boostUsedUp = offline_time >= boost;
    const double normal = boostUsedUp ? (offline_time - boost) * base * bonus : 0;
    const double boosted = (boostUsedUp ? boost : offline_time) * base * bonus * ad_Reward_Rate;
    if (Overflows(normal) || Overflows(boosted) || Overflows(normal + boosted)) {
        engine::Log().error("挂机系统数值结算溢出 time={} base={} bonus={} boost={}", offline_time, base, bonus, boost);
        return;
    }
    const std::int64_t total = engine::RoundToLong(normal) + engine::RoundToLong(boosted);
    if (boostUsedUp) {
        adTime_remain() = -1;
        SoundCtrl::instance().PlayHookSpeedBg(false);
    } else {
        adTime_remain() -= static_cast<float>(offline_time);
    }
    m_data.AddIncome(static_cast<double>(total));
    // The amount travels through the menu's chain as whole digits, so that it reads back exactly.
    if (hubs::MenuExists()) hubs::QueueOfflineIncome(std::to_string(total), static_cast<float>(offline_time));
    WriteHookSaveData();
    RefeshUI();
}

}  // namespace idleport
