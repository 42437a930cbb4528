/*
 * Runs each request as its own routine, which waits until the request is done and then hands the
 * outcome to that request's callback.
 */
#include "services/compliance/net_work_http.h"

#include "engine/runtime.h"

namespace services::Vantrel {

void NetWorkHttp::SendData(const std::string& url, CallBack callBack, bool isPost, const std::string& json) {
    // Raised before the routine starts, so IsBusy covers the request from the moment it is handed
    // over.
    ++m_inFlight;
    engine::Runtime::Current().Routines().Start(*this, Send(url, std::move(callBack), isPost, json), "compliance");
}

// The parameters are taken by value because the routine outlives the arguments of SendData.
engine::Routine NetWorkHttp::Send(std::string url, CallBack callBack, bool isPost, std::string json) {
    auto& http = *engine::Runtime::Current().GetPorts().http;
    const auto request =
        isPost ? http.Post(url, json, kTimeoutSeconds, {{"Content-Type", "application/x-www-form-urlencoded"}})
               : http.Get(url, kTimeoutSeconds);
    // A named awaiter: g++ 12 destroys a temporary one twice in a coroutine with parameters by value.
    engine::Until done{[request] { return request->Done(); }};
    co_await done;
    // Lowered before the callback runs, so a callback asking IsBusy does not count its own
    // finished request.
    --m_inFlight;
    const auto& reply = request->Reply();
    CallBackArgs args;
    if (reply.ok && reply.status == 200) {
        args.Json = reply.body;
    } else {
        args.HasError = true;
        // A reply with status 500 reads "HTTP 500"; without a reply the transport's own text is
        // used.
        args.ErrorMsg = reply.ok ? "HTTP " + std::to_string(reply.status) : reply.error;
        if (isPost) args.Json = reply.body;
    }
    if (callBack) callBack(args);
}

}  // namespace services::Vantrel
