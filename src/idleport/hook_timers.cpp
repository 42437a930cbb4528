// The port's one-second timer, its boost countdown and the charges of the minutes-of-income offer.
#include <algorithm>
#include <cstdint>

#include "core/run/game_data_controller.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"
#include "foundation/stream/time_tool.h"
#include "idleport/hook_ctrl.h"
#include "idleport/hubs.h"
#include "idleport/links/links.h"
#include "idleport/screen/hook_ui_ctrl.h"

namespace idleport {
namespace {

/// Seconds after a boost grant before the offer counts as ready again (a flag that gates nothing).
constexpr long long kBoostOfferPause = 300;

std::int32_t MaxCharges() { return core::GameDataController::Instance().hookADMaxCount; }
std::int32_t ChargeTime() { return core::GameDataController::Instance().hookADRefeshTime; }

}  // namespace

engine::Routine HookCtrl::OneSecondTimer() {
    while (true) {
        TickSecond();
        co_await engine::Seconds{1};
    }
}

void HookCtrl::TickSecond() {
    const TimeTool::DateTime now = TimeTool::ChinaNow();
    auto& record = PlayerPrfsTools::PlayData();
    if (!ifCanAdSpeed()) {
        // A stamp that does not parse falls back to the earliest time, so the wait counts as over.
        const auto last = TimeTool::ParseDateTime(record.onHookAdSpeedTime).value_or(TimeTool::MinValue());
        if ((now - last).count() >= kBoostOfferPause) {
            ifCanAdSpeed() = true;
            if (auto* ui = m_UICtrl.get()) ui->RefeshAdBtnSpeed();
        }
    }
    CheckIncomeADState();
    if (ifADIncomRecordTime()) {
        record.hook_adTime_remain = std::min(record.hook_adTime_remain, ChargeTime());
        RefeshIncomeADTime(1);
    }
    if (auto* ui = m_UICtrl.get()) ui->RefeshAdTimeIncomeBtn();
    // The save throttle: an income write saves the whole record at most once in four ticks.
    if (!ifCanWrite) {
        // From 2, three ticks leave 1, 0 and -1; the fourth lifts the lock and winds the count
        // back to writeTime.
        if (m_writeCountdown < 0) {
            ifCanWrite = true;
            m_writeCountdown = writeTime;
        } else {
            m_writeCountdown -= 1;
        }
    }
}

void HookCtrl::AdGetTime(float adTime) {
    auto& record = PlayerPrfsTools::PlayData();
    record.onHookAdSpeedTime = TimeTool::FormatDateTime(TimeTool::ChinaNow());
    PlayerPrfsTools::SaveUserData(record);
    links::AnimateBoostOffer(adTime);
    // The time left can rest just below zero after a boost ran out, so it is raised to 0 first to
    // keep the grant whole. With 27000 s left, 3600 more give 30600, which is cut to 28800 with a
    // hint.
    adTime_remain() = std::max(adTime_remain().Get(), 0.0f) + adTime;
    if (adTime_remain() > kMaxBoostTime) {
        adTime_remain() = kMaxBoostTime;
        hubs::ShowMenuHintNow(Util::ToLanguageText("tx_code_MaxAdSpeedTime"), SoundType::PopTab);
    }
    CheckDoSpeedBuff();
    ifCanAdSpeed() = false;
    if (auto* ui = m_UICtrl.get()) ui->RefeshAdBtnSpeed();
    SoundCtrl::instance().PlayHookSpeedBg(true);
}

// Sets the rates rather than multiplying them, so repeated calls do not stack a boost. With no
// time left it clears the running flag and leaves the rates alone; CountDownBoost is what lowers
// them.
void HookCtrl::CheckDoSpeedBuff() {
    m_countdownRunning = false;
    if (adTime_remain() <= 0) return;
    adTime_remain() = std::min(adTime_remain().Get(), kMaxBoostTime);
    real_Speed_Rate = ad_Speed_Rate;
    real_Reward_Rate = ad_Reward_Rate;
    m_countdownRunning = true;
}

// Exactly 0 still counts as boosted. With 0.01 s left, a frame of 0.016 s leaves about -0.006, so
// both rates return to 1 and the negative rest marks that no boost is held.
void HookCtrl::CountDownBoost(double deltaTime) {
    if (adTime_remain() >= 0) {
        adTime_remain() -= static_cast<float>(deltaTime);
        if (auto* ui = m_UICtrl.get()) ui->RefeshAdTime();
        if (adTime_remain() >= 0) return;
    }
    // Both rates fall back in the frame in which the boost runs out.
    real_Speed_Rate = 1;
    real_Reward_Rate = 1;
    if (auto* ui = m_UICtrl.get()) ui->RefeshAdTime();
    m_countdownRunning = false;
}

void HookCtrl::CheckIncomeADState() {
    auto& record = PlayerPrfsTools::PlayData();
    if (record.hook_Income_ADCount < MaxCharges()) {
        record.hook_Income_ADCount = std::max(0, record.hook_Income_ADCount);
        ifADIncomRecordTime() = true;
    } else {
        record.hook_Income_ADCount = MaxCharges();
        ifADIncomRecordTime() = false;
        // While the charges are full the wait is held at its whole length, so spending one starts
        // a full wait.
        record.hook_adTime_remain = ChargeTime();
    }
}

// Takes whole seconds off the wait and gives a charge when it passes below zero, carrying the rest
// over. With 10 s left, a ChargeTime of 10 and 25 s to settle, 15 s remain after the first charge
// and 5 after the second, and the wait ends at 5. A wait of exactly 0 gives its charge with the
// next second. Reaching the maximum drops the unspent time.
void HookCtrl::RefeshIncomeADTime(double time) {
    if (!ifADIncomRecordTime()) return;
    auto d = engine::TruncToLong(time);
    if (d <= 0) return;
    auto& record = PlayerPrfsTools::PlayData();
    long long e = record.hook_adTime_remain;
    while (d > 0) {
        const long long left = e - d;
        record.hook_adTime_remain = static_cast<std::int32_t>(std::max<long long>(left, INT32_MIN));
        if (left >= 0) return;
        record.hook_Income_ADCount += 1;
        if (record.hook_Income_ADCount >= MaxCharges()) {
            record.hook_Income_ADCount = MaxCharges();
            ifADIncomRecordTime() = false;
            return;
        }
        links::UpdateWheelCounter();
        record.hook_adTime_remain = ChargeTime();
        d -= e;
        e = ChargeTime();
    }
}

// The boost rates are left out, so a running boost does not change the price. 30 minutes with
// speed, load and count at 1 and extraAdd at 50 give 1800 * 150 / 100 = 2700.
void HookCtrl::AD_Reward30Income(std::int32_t minsTime) {
    const double amount = static_cast<double>(engine::RoundToLong(static_cast<double>(minsTime) * 60 * ship_speedCa *
                                                                  ship_load * ship_count * (extraAdd + 100) / 100));
    links::OpenIncomeOffer(amount, minsTime);
    if (auto* ui = m_UICtrl.get()) ui->RefeshAdTimeIncomeBtn();
    CheckIncomeADState();
}

}  // namespace idleport
