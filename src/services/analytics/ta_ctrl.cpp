/*
 * Sets up the analytics SDK and reports play sessions through it. Init configures the SDK, starts
 * the seconds counter, hooks the pause event and finishes with registration and log-in. RecordTime
 * and OnPause share online_time and m_sessionStart: the first counts, the second reports the count
 * and starts the next one from zero. The SDK pointer may be null; the counter and the stored
 * registration mark are then kept all the same, and only the sending is left out.
 */
#include "services/analytics/ta_ctrl.h"

#include <chrono>

#include "fmt/format.h"
#include "foundation/stream/time_tool.h"
#include "services/channel/channel_config.h"
#include "services/guest_id.h"
#include "services/local_time.h"
#include "services/platform_ports.h"

namespace services {

namespace {

/// The analytics SDK keeps the device clock: the local stand-in has no time server to ask.
constexpr const char* kNtpHost = "";

/// The China date of a moment in the short form "yyyy/M/d".
std::string ShortChinaDate(TimeTool::DateTime time) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(time)};
    // Month and day get no leading zero: 5 March 2024 gives "2024/3/5".
    return fmt::format("{}/{}/{}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

}  // namespace

TACtrl::~TACtrl() {
    // The pause handler holds this object, so it must go first; the runtime may already be gone by
    // then.
    if (m_pauseHooked && engine::Runtime::Exists()) engine::Runtime::Current().onPause.RemoveAll(this);
}

void TACtrl::Init() {
    if (isInit) return;
    auto* sdk = Platform().analytics.get();
    if (sdk) {
        sdk->CalibrateTime(kNtpHost);
        sdk->Identify(GetGuestId());
        // Cleared before the channel is set below; the other way round the channel would be wiped
        // too.
        sdk->ClearSuperProperties();
        sdk->EnableAutoTrack();
        sdk->SetDynamicSuperProperties([this] { return ta_DynamicProperties.GetDynamicSuperProperties(); });
        const std::string channel = ChannelConfig::Get(ChannelConfigType::channel);
        sdk->SetSuperProperties({{"channel", channel}});
        sdk->UserSetOnce({{"channel", channel}});
    }
    online_time = 0;
    m_sessionStart = engine::Runtime::Current().Time();
    auto& routines = engine::Runtime::Current().Routines();
    if (m_counter) routines.Stop(m_counter);
    m_counter = routines.Start(*this, RecordTime(), "online time");
    if (!m_pauseHooked) {
        engine::Runtime::Current().onPause.Add([this](bool paused) { OnPause(paused); }, this);
        m_pauseHooked = true;
    }
    CheckRegister();
    // Set last: OnPause does nothing until then, so no "logout" goes out ahead of the first
    // "login".
    isInit = true;
}

void TACtrl::CheckRegister() {
    auto& prefs = *engine::Runtime::Current().GetPorts().prefs;
    auto* sdk = Platform().analytics.get();
    bool firstLogin = false;
    if (!prefs.HasKey(kRegisterTimeKey)) {
        if (sdk) {
            sdk->Track("register");
            sdk->UserSetOnce({{"register_time", FormatLocal(LocalNow())}});
        }
        // Later starts test only whether this key exists, not the date in it.
        prefs.SetString(kRegisterTimeKey, ShortChinaDate(TimeTool::ChinaNow()));
        firstLogin = true;
    }
    if (sdk) {
        sdk->Track("login", {{"first_login", firstLogin}});
        sdk->UserAdd("total_login", 1);
    }
}

std::string TACtrl::GetGuestId() const { return GuestId(); }

engine::Routine TACtrl::RecordTime() {
    // Counted from the session's start rather than tick by tick, so that late ticks add up to no drift.
    for (;;) {
        co_await engine::Seconds{1.0};
        // The cast drops the fraction: 61.9 seconds count as 61.
        online_time = static_cast<int>(engine::Runtime::Current().Time() - m_sessionStart);
    }
}

void TACtrl::OnPause(bool paused) {
    // A resume sends nothing; only a pause closes the session.
    if (!paused || !isInit) return;
    if (auto* sdk = Platform().analytics.get()) {
        sdk->Track("logout", {{"online_time", static_cast<std::int64_t>(online_time)}});
        sdk->UserSet({{"last_login_time", FormatLocal(LocalNow())}});
    }
    // Zeroed here and not left to the next tick, so a second pause within that second cannot
    // report the old count again.
    online_time = 0;
    m_sessionStart = engine::Runtime::Current().Time();
}

}  // namespace services
