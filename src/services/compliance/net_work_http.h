// The small HTTP client of the compliance layer. Every request keeps its own callback and its own
// result, so two requests in flight never swap answers.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/routine.h"
#include "services/compliance/vantrel_base.h"

namespace services::Vantrel {

class NetWorkHttp : public SingletonMono<NetWorkHttp> {
public:
    static constexpr const char* kTypeName = "NetWorkHttp";
    static constexpr double kTimeoutSeconds = 10;

    struct CallBackArgs {
        bool HasError = false;
        /// The transport's error text, or the status line of a reply that was not 200.
        std::string ErrorMsg;
        /// The reply body (also after a failed POST that brought one).
        std::string Json;
    };
    using CallBack = std::function<void(const CallBackArgs&)>;

    /// A POST of `json` (as "application/x-www-form-urlencoded", which is what the service reads) or a
    /// GET of `url`. The callback hears on a later frame. Only status 200 is a success.
    void SendData(const std::string& url, CallBack callBack, bool isPost, const std::string& json = "");
    /// Some request is in flight.
    bool IsBusy() const { return m_inFlight > 0; }

private:
    friend class ::SingletonMono<NetWorkHttp>;
    NetWorkHttp() = default;

    engine::Routine Send(std::string url, CallBack callBack, bool isPost, std::string json);

    int m_inFlight = 0;
};

}  // namespace services::Vantrel
