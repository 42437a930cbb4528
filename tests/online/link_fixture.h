// A runtime on a stepped clock with real loopback sockets, a network switch, and a scripted peer as the
// game server. Every frame's real duration is measured: none may wait on the network.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/clock.h"
#include "engine/ports/files.h"
#include "engine/ports/machine.h"
#include "engine/runtime.h"
#include "online/link/net_manager.h"
#include "scripted_peer.h"
#include "support/temp_dir.h"

namespace test {

/// The machine's network as the test sets it.
class SwitchedReachability final : public engine::Reachability {
public:
    explicit SwitchedReachability(bool& on) : m_on(on) {}
    Kind Current() const override { return m_on ? Kind::ViaLocalArea : Kind::NotReachable; }

private:
    bool& m_on;
};

class LinkTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    /// A frame that takes longer than this waited on something.
    static constexpr double kLongestFrame = 0.05;

    LinkTest() {
        auto clock = std::make_unique<engine::SteppedClock>(engine::WallTime{} + std::chrono::hours(24 * 20000));
        clock_ = clock.get();
        engine::Runtime::Config config;
        config.clock = std::move(clock);
        config.seed = 7;
        config.strict = true;
        config.ports.files = std::make_unique<engine::DiskFiles>(dir.Path() / "content", dir.Path() / "data");
        config.ports.tcp = engine::MakeSocketTcp();
        config.ports.reachability = std::make_unique<SwitchedReachability>(network);
        runtime = std::make_unique<engine::Runtime>(std::move(config));
    }
    ~LinkTest() override {
        if (!runtime) return;
        for (const auto& failure : runtime->Failures()) ADD_FAILURE() << failure.what;
        EXPECT_LT(longestFrame, kLongestFrame);
    }

    online::NetManager& Link() { return online::NetManager::Instance(); }

    void Frame() {
        clock_->Advance(kFrame);
        const auto start = std::chrono::steady_clock::now();
        runtime->Frame();
        longestFrame =
            std::max(longestFrame, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        peer.TryAccept();
        if (answerHeartBeats) AnswerHeartBeats();
        // The connection's thread and the peer need real time to move bytes.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    /// Game seconds of frames.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) Frame();
    }
    /// Frames until the condition holds, at most `seconds` of game time; gives whether it held.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 5) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    /// Starts the link towards the peer and waits until the peer holds its connection.
    void Connect() {
        Link().Start(peer.Address());
        ASSERT_TRUE(RunUntil([&] { return peer.HasClient() && Link().IsConnected(); }));
    }

    /// The peer answers every heart beat it hears, as a live server does.
    void AnswerHeartBeats() {
        int beats = 0;
        for (const auto& text : peer.ReceivedTexts()) beats += text == R"(["heart_beat"])";
        for (; answered < beats; ++answered) peer.Send(PeerFrame(R"(["heart_beat_rsp"])"));
    }

    TempDir dir;
    bool network = true;
    bool answerHeartBeats = false;
    int answered = 0;
    ScriptedPeer peer;
    engine::SteppedClock* clock_ = nullptr;
    std::unique_ptr<engine::Runtime> runtime;
    double longestFrame = 0;
};

/// A listener that keeps every text it hears.
class Ear final : public online::IRecieveFromServer {
public:
    void OnRecieve(const std::string& funcbody) override { heard.push_back(funcbody); }
    std::vector<std::string> heard;
};

}  // namespace test
