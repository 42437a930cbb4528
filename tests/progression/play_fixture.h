// Helpers of the play tests of the progression: a time service that answers the menu's requests with
// the device clock (or fails, when told to), prepared saves, and the taps of a few common roads.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/scenes/main_scene.h"
#include "engine/ports/http.h"
#include "engine/runtime.h"
#include "progression/talent/talent_ctrl.h"
#include "support/game_fixture.h"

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

/// A game whose time service answers, unless `timeDown` says otherwise, and keeps its answers while
/// `timeHeld` is set.
inline GameFixture::Options WithTimeService(LocalSelfJsonData save, std::shared_ptr<bool> timeDown,
                                            std::shared_ptr<bool> timeHeld = nullptr) {
    GameFixture::Options options;
    options.save = std::move(save);
    options.settings.timeService = "time.test";
    options.machine = [timeDown, timeHeld](engine::Ports& ports) {
        ports.http = std::make_unique<FakeTimeService>(timeDown, timeHeld);
    };
    return options;
}

/// A named player past the tutorial whose talent levels (by mark id) are bought already.
inline LocalSelfJsonData PlayerWithTalents(std::vector<std::pair<int, int>> levels, double points = 180) {
    auto save = GameFixture::NamedPlayer();
    for (const auto& [markID, level] : levels) save.talentSave.allLeaves.push_back({markID, level});
    save.talentPoint = points;
    return save;
}

inline core::MainScene& MenuScene(GameFixture& game) {
    return static_cast<core::MainScene&>(*game.Runtime().Scenes().Current());
}

/// Closes the menu's plain messages as a player reading them would.
inline void ReadMenuMessages(GameFixture& game) {
    auto& hints = MenuScene(game).hints;
    for (int i = 0; i < 20 && hints.objHint.IsOpen(); ++i) ASSERT_TRUE(game.Tap(hints.objHint.btnClose));
}

}  // namespace test
