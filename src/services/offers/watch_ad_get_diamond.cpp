/*
 * Shows a diamond video offer and locks its button while a cooldown runs. The preference store
 * holds the seconds left and a time stamp; CheckCD takes off the time passed since the stamp and
 * starts CalCDSurplus, which goes on counting second by second. Hiding the panel stops the
 * routine, and the next showing catches up from the stamp. The day's count comes from the save,
 * its limit from the length of the reward list.
 */
#include "services/offers/watch_ad_get_diamond.h"

#include <chrono>

#include "core/run/game_data_controller.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "foundation/save/local_self_json_data.h"
#include "foundation/stream/time_tool.h"
#include "services/ads/ad_manager.h"
#include "services/common/context.h"

namespace services {

namespace {

engine::PreferenceStore& Prefs() { return *engine::Runtime::Current().GetPorts().prefs; }

/// The stamp of the last cooldown; a missing or damaged one counts as now.
TimeTool::DateTime CooldownStamp() {
    const auto text = Prefs().GetString(ADManager::kADTimeRecordMainGetDiamond);
    const auto stamp = text ? TimeTool::ParseDateTime(*text) : std::nullopt;
    return stamp ? *stamp : TimeTool::ChinaNow();
}

double StoredLeft() { return Prefs().GetFloat(ADManager::kSurplusMainGetDiamond, 0.0); }
void StoreLeft(double left) { Prefs().SetFloat(ADManager::kSurplusMainGetDiamond, left); }

std::string SecondsText(double left) { return Digits(engine::RoundToInt(left)) + "s"; }

std::int32_t WatchedToday() { return Save().diamondAdTime; }
std::int32_t DailyLimit() {
    return static_cast<std::int32_t>(core::GameDataController::Instance().listDiamondADReward.size());
}

}  // namespace

WatchADGetDiamond::WatchADGetDiamond(engine::Node* parent, std::string name) : engine::Panel(parent, std::move(name)) {
    Set("title", Tx("tx_ui_diamondVideo"));
    btn.onClick.Add([this] { WatchAD(); });
}

void WatchADGetDiamond::UpdateUI() {
    const auto& amounts = core::GameDataController::Instance().listDiamondADReward;
    const std::int32_t n = WatchedToday();
    const std::int32_t limit = DailyLimit();
    // An empty list would give clamp an upper bound of -1, below its lower bound, which is
    // undefined. With 12 rewards and 12 watched, the index stays at 11, the last one.
    if (!amounts.empty()) {
        const std::size_t turn = static_cast<std::size_t>(std::clamp(n, 0, limit - 1));
        txContent.SetText(engine::FormatDouble(amounts[turn]));
    }
    txSurplus.SetText("(" + Digits(limit - n) + "/" + Digits(limit) + ")");
}

void WatchADGetDiamond::WatchAD() {
    if (WatchedToday() < DailyLimit()) {
        Play(SoundType::Click);
        if (auto* ads = ADManager::Get()) ads->ADGetDiamond();
        return;
    }
    MenuMessage(Tx("tx_code_maxADGetDiamondTip"), SoundType::ClickFail);
}

void WatchADGetDiamond::SetUsable(bool usable) {
    btn.SetInteractable(usable);
    txContent.SetActive(usable);
    txCD.SetActive(!usable);
}

void WatchADGetDiamond::CheckCD() {
    if (!IsShown() || WatchedToday() >= DailyLimit()) return;
    double left = StoredLeft();
    const auto elapsed = std::chrono::duration<double>(TimeTool::ChinaNow() - CooldownStamp()).count();
    // A clock set back gives a negative difference, which is ignored so that it cannot lengthen
    // the wait. With 30 seconds stored and a stamp 12 seconds old, 18 are left.
    if (elapsed > 0) left -= elapsed;
    if (left <= 0) {
        SetUsable(true);
        return;
    }
    SetUsable(false);
    StoreLeft(left);
    txCD.SetText(SecondsText(left));
    // A nonzero c means that a countdown runs, so a repeated check does not start a second one
    // that would count the same seconds twice.
    if (!c) c = engine::Runtime::Current().Routines().Start(*this, CalCDSurplus(), "diamond cooldown");
}

engine::Routine WatchADGetDiamond::CalCDSurplus() {
    for (;;) {
        co_await engine::Seconds{1.0};
        const double left = StoredLeft() - 1;
        txCD.SetText(SecondsText(left));
        Prefs().SetString(ADManager::kADTimeRecordMainGetDiamond, TimeTool::FormatDateTime(TimeTool::ChinaNow()));
        if (left <= 0) {
            StoreLeft(0);
            SetUsable(true);
            UpdateUI();
            // Cleared because the routine ends here; otherwise CheckCD would take it for still
            // running and start no new countdown.
            c = 0;
            co_return;
        }
        StoreLeft(left);
    }
}

void WatchADGetDiamond::OnHidden() {
    if (c) engine::Runtime::Current().Routines().Stop(c);
    c = 0;
}

}  // namespace services
