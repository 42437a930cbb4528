// The app-wide service object: it asks the time service for the current server time and hands the
// answer to whoever listens, and it reacts to the app being paused and resumed (a pause backs the save
// up; a resume notes the time away and, in the menu, re-syncs the free heirloom-box countdown).
#pragma once

#include <cstdint>
#include <string>

#include "engine/callback_list.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "foundation/stream/time_tool.h"

namespace core {

class CommonPlace : public engine::Object {
public:
    /// The service of this runtime; made at boot, when it asks for the time once.
    static CommonPlace& Instance();
    CommonPlace();
    ~CommonPlace() override;

    /// Each listener registered when a request completes is called once, with the server's China time
    /// or with the failure marker (TimeTool::MinValue()).
    engine::CallbackList<TimeTool::DateTime> getOnlineTimeRegister;
    /// Starts one request for the server time.
    void GetOnlineTime();
    /// 1970-01-01 08:00 plus a number of milliseconds; a text that is no number gives the marker.
    TimeTool::DateTime SplitTime(const std::string& text);

    /// The request's address for a configured host ("host" or "host:port").
    static std::string RequestUrl(const std::string& host);
    /// The time of a reply's `now`; nothing for a reply without a usable time.
    static std::optional<TimeTool::DateTime> TimeOfReply(const std::string& body);

    std::string strTime;
    std::int32_t startHTtime = 0;
    std::int32_t gameHTtime = 0;

    static constexpr int kPort = 8052;
    static constexpr double kTimeoutSeconds = 10;

private:
    engine::Routine RequestTime();
    void CallListeners(TimeTool::DateTime time);
    void OnPause(bool paused);
    std::int32_t SecondsSinceStart() const;

    double m_startMonotonic = 0;
};

}  // namespace core
