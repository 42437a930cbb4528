// The analytics facade: it identifies the player to the analytics SDK, sets the channel, counts the
// seconds played and sends the registration, log-in and log-out events. It starts once per process,
// when the rewarded-video service starts in the menu, which is after the privacy consent.
#pragma once

#include <string>

#include "engine/routine.h"
#include "foundation/singleton/singleton.h"
#include "services/analytics/analytics_port.h"

namespace services {

/// The SDK's provider of properties computed at each event; it has none to add.
class DynamicProperties {
public:
    Properties GetDynamicSuperProperties() const { return {}; }
};

class TACtrl : public SingletonMono<TACtrl> {
public:
    static constexpr const char* kTypeName = "TACtrl";
    static constexpr const char* kRegisterTimeKey = "register_time";

    ~TACtrl() override;

    /// Once per process: identity, properties, the online-time counter, then registration and log-in.
    void Init();
    /// "register" on the device's first start, then "login" every time.
    void CheckRegister();
    std::string GetGuestId() const;

    bool isInit = false;
    DynamicProperties ta_DynamicProperties;
    /// Whole seconds played since the start or the last pause.
    int online_time = 0;

private:
    friend class SingletonMono<TACtrl>;
    TACtrl() = default;

    engine::Routine RecordTime();
    void OnPause(bool paused);

    engine::Scheduler::Id m_counter = 0;
    double m_sessionStart = 0;
    bool m_pauseHooked = false;
};

}  // namespace services
