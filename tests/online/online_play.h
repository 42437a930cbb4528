// Steps of the online features as a player takes them, over the game fixture with real loopback sockets
// and the game server stand-in.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "core/game/game_ctrl.h"
#include "core/menu/main_ctrl.h"
#include "core/scenes/game_scene.h"
#include "core/scenes/main_scene.h"
#include "engine/ports/local.h"
#include "engine/ports/machine.h"
#include "foundation/save/local_self_json_data.h"
#include "standins/services.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace test {

/// The machine as the test sets it: sockets always, the network switched by the test.
class TestNetwork final : public engine::Reachability {
public:
    explicit TestNetwork(const bool& on) : m_on(on) {}
    Kind Current() const override { return m_on ? Kind::ViaLocalArea : Kind::NotReachable; }

private:
    const bool& m_on;
};

/// A game whose settings name the stand-in game server, on a machine with sockets.
struct OnlineGame {
    /// `seed` runs before the stand-in starts, on its data folder.
    explicit OnlineGame(LocalSelfJsonData save, int season = 1, std::string gameServer = {},
                        const std::function<void(const std::filesystem::path&)>& seed = {})
        : services(Seeded(seed, season)),
          game(Options(std::move(save), season,
                       gameServer.empty() ? services->GetAddresses().gameServer : gameServer)) {}

    GameFixture::Options Options(LocalSelfJsonData save, int season, std::string address) {
        GameFixture::Options options;
        options.save = std::move(save);
        options.settings.gameServer = std::move(address);
        options.settings.rankedSeason = season;
        options.machine = [this](engine::Ports& ports) {
            ports.tcp = engine::MakeSocketTcp();
            ports.http = engine::MakeCurlHttp();
            ports.reachability = std::make_unique<TestNetwork>(network);
        };
        return options;
    }

    std::unique_ptr<standins::Services> Seeded(const std::function<void(const std::filesystem::path&)>& seed,
                                               int season) {
        if (seed) seed(servers.Path());
        return standins::Start({servers.Path(), "0.1.0", season, true, false});
    }

    bool network = true;
    TempDir servers;
    std::unique_ptr<standins::Services> services;
    GameFixture game;
};

/// A named player who has reached the ranked mode: five talent levels, in the house discount, which
/// leaves a life's money as a plain start has it.
inline LocalSelfJsonData RankedPlayer(int integral = 0) {
    auto save = GameFixture::NamedPlayer();
    save.talentSave.allLeaves.push_back({1011, 5});
    save.m_CurQualifyingMsg.curIntegral = integral;
    return save;
}

/// Frames until the condition holds, each followed by a moment of real time in which the sockets and the
/// stand-in's thread move their bytes; false after `seconds` of game time.
inline bool NetworkWaitUntil(GameFixture& game, const std::function<bool()>& done, double seconds = 10) {
    for (double passed = 0; passed < seconds; passed += GameFixture::kFrame) {
        if (done()) return true;
        game.Wait(GameFixture::kFrame);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
}

inline core::MainScene& MenuScene(GameFixture& game) {
    return static_cast<core::MainScene&>(*game.Runtime().Scenes().Current());
}

}  // namespace test
