// What the video tests share: a game on the fixture with the stand-in video and an analytics port
// that keeps every event, and the ways a player lets a stand-in video end.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_port.h"
#include "services/platform_ports.h"
#include "standins/video/stand_in_video.h"
#include "support/game_fixture.h"

namespace test {

/// Keeps every event it is sent.
class RecordedAnalytics final : public services::AnalyticsPort {
public:
    struct Event {
        std::string name;
        services::Properties properties;
        // Gives the first value under the key, or empty text when the event has no such property.
        // The value must hold a string, since std::get throws std::bad_variant_access for another
        // type.
        std::string Text(const std::string& key) const {
            for (const auto& [name, value] : properties)
                if (name == key) return std::get<std::string>(value);
            return {};
        }
    };
    explicit RecordedAnalytics(std::vector<Event>& events) : m_events(events) {}
    void CalibrateTime(const std::string&) override {}
    void Identify(const std::string&) override {}
    void ClearSuperProperties() override {}
    void SetSuperProperties(const services::Properties&) override {}
    void SetDynamicSuperProperties(std::function<services::Properties()>) override {}
    void EnableAutoTrack() override {}
    void UserSet(const services::Properties&) override {}
    void UserSetOnce(const services::Properties&) override {}
    void UserAdd(const std::string&, double) override {}
    void Track(const std::string& event, const services::Properties& properties) override {
        m_events.push_back({event, properties});
    }

private:
    std::vector<Event>& m_events;
};

/// How a stand-in video ends.
enum class Ending { Finished, Skipped, BrokeOff, RewardRefused };

inline const char* NameOf(Ending ending) {
    switch (ending) {
        case Ending::Finished: return "finished";
        case Ending::Skipped: return "skipped";
        case Ending::BrokeOff: return "broke off";
        case Ending::RewardRefused: return "reward refused";
    }
    return "?";
}

// The order of members matters here. Initialising game boots it, and the boot sets m_video and
// binds the recorder to events, so both must be constructed before game. Members are destroyed in
// reverse order, so events also outlives the game that may still send to it.
class VideoGame {
public:
    explicit VideoGame(GameFixture::Options options = {.save = GameFixture::NamedPlayer()})
        : game(WithStandIns(std::move(options))) {}

    services::ADManager& Ads() { return *services::ADManager::Get(); }
    standins::StandInVideo& Video() { return *m_video; }

    /// A video is loaded and ready, as the player's next request would find it.
    bool WaitForVideo() {
        auto& sdk = Ads().m_Manager;
        // A load is begun only when no video is ready and none is on its way, so repeated calls do
        // not start a second one.
        if (!sdk.rewardVideoAdLoadSuccess && !sdk.isLoadingAd) sdk.LoadRewardAd(sdk.sceneid);
        return game.WaitUntil([&sdk] { return sdk.rewardVideoAdLoadSuccess && !sdk.isClicked; }, 20);
    }

    /// Asks for a video by `show` and lets it end as `ending` says.
    void Watch(const std::function<void()>& show, Ending ending) {
        // A failed ASSERT returns from Watch only and the calling test goes on, so a caller that
        // depends on the ending has to check HasFatalFailure() itself.
        ASSERT_TRUE(WaitForVideo());
        // The fault has to be set before show(), which starts the play it is meant for.
        if (ending == Ending::BrokeOff) Video().FailNext(standins::StandInVideo::Fault::PlayFails);
        if (ending == Ending::RewardRefused) Video().FailNext(standins::StandInVideo::Fault::RewardRefused);
        show();
        // Screen() may still be null just after show(), so it is tested before use, and the
        // reference below is taken only once the screen is shown.
        ASSERT_TRUE(game.WaitUntil([this] { return Video().Screen() && Video().Screen()->IsShown(); }, 2));
        auto& screen = *Video().Screen();
        switch (ending) {
            case Ending::Skipped:
                game.Wait(1.0);
                ASSERT_TRUE(game.Tap(screen.btnSkip));
                break;
            // No tap here: a broken-off video has to close its own screen.
            case Ending::BrokeOff: ASSERT_TRUE(game.WaitUntil([&screen] { return !screen.IsShown(); }, 5)); break;
            case Ending::Finished:
            // A refused reward is played to its end and closed by the same button as a finished
            // video; only the fault set above differs.
            case Ending::RewardRefused:
                ASSERT_TRUE(game.WaitUntil([&screen] { return screen.btnClose.IsShown(); }, 5));
                ASSERT_TRUE(game.Tap(screen.btnClose));
                break;
        }
        EXPECT_FALSE(screen.IsShown());
    }

    int Count(const std::string& event, const std::string& source) const {
        int n = 0;
        for (const auto& e : events)
            if (e.name == event && e.Text("ad_source") == source) ++n;
        return n;
    }

    std::vector<RecordedAnalytics::Event> events;

private:
    /// Set while the game boots, so declared before it.
    standins::StandInVideo* m_video = nullptr;

public:
    GameFixture game;

private:
    // Replaces any beforeBoot the caller has put in options. The lambda captures this and runs
    // while game is still being constructed.
    GameFixture::Options WithStandIns(GameFixture::Options options) {
        options.beforeBoot = [this](engine::Runtime& runtime) {
            services::PlatformPorts ports;
            auto video = std::make_unique<standins::StandInVideo>();
            // The plain pointer is taken before ownership moves on, so Video() is valid only as
            // long as the installed port lives.
            m_video = video.get();
            ports.video = std::move(video);
            ports.analytics = std::make_unique<RecordedAnalytics>(events);
            services::InstallPlatformPorts(runtime, std::move(ports));
        };
        return options;
    }
};

}  // namespace test
