// A time service that answers the menu's requests with the device clock, or fails when told to.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports/http.h"
#include "engine/runtime.h"

namespace test {

/// Answers every request a frame later with the clock's time, as the time service does; while `held` is
/// set the answers wait.
class FakeTimeService final : public engine::HttpPort {
public:
    FakeTimeService(std::shared_ptr<bool> down, std::shared_ptr<bool> held)
        : m_down(std::move(down)), m_held(std::move(held)) {}

    std::shared_ptr<engine::HttpRequest> Get(const std::string&, double, const Headers&) override {
        auto request = std::make_shared<Request>();
        m_waiting.push_back(request);
        return request;
    }
    std::shared_ptr<engine::HttpRequest> Post(const std::string& url, const std::string&, double timeout,
                                              const Headers& headers) override {
        return Get(url, timeout, headers);
    }
    void Poll() override {
        if (m_held && *m_held) return;
        const auto now = engine::Runtime::Current().Now();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
        for (auto& request : m_waiting) {
            request->reply.done = true;
            request->reply.ok = !*m_down;
            request->reply.status = *m_down ? 0 : 200;
            request->reply.body = *m_down ? "" : "{\"now\":" + std::to_string(ms) + "}";
            if (*m_down) request->reply.error = "connection refused";
        }
        m_waiting.clear();
    }

private:
    struct Request final : engine::HttpRequest {
        engine::HttpReply reply;
        const engine::HttpReply& Reply() const override { return reply; }
        void Cancel() override {
            reply.done = true;
            reply.error = "cancelled";
        }
    };
    std::vector<std::shared_ptr<Request>> m_waiting;
    std::shared_ptr<bool> m_down;
    std::shared_ptr<bool> m_held;
};

}  // namespace test
