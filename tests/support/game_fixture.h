// The whole game with no window: it starts through core::Boot on a stepped clock, with a seed and an
// optional prepared save, taps what a player could tap, and restarts on the same data folder.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/settings.h"
#include "engine/clock.h"
#include "engine/ports/http.h"
#include "engine/runtime.h"
#include "foundation/save/local_self_json_data.h"
#include "support/driver.h"
#include "support/temp_dir.h"

namespace core {
class GameCtrl;
class MainCtrl;
}  // namespace core

namespace test {

class GameFixture {
public:
    struct Options {
        std::uint64_t seed = 20270301;
        /// The save record the player has before the first start; none for a new player.
        std::optional<LocalSelfJsonData> save;
        /// The device's clock at the start, UTC.
        engine::WallTime start = DefaultStart();
        core::Settings settings;
        /// Ports of the machine that the test wants real, such as sockets and a network; none by default.
        std::function<void(engine::Ports&)> machine;
        /// The player agreed to the privacy policy and passed the real-name check as an adult before, so
        /// the start scene lets them straight in. A test of the start itself turns this off.
        bool startPassed = true;
        /// Runs on each new runtime before the game boots: a test installs its stand-ins here.
        std::function<void(engine::Runtime&)> beforeBoot;
    };

    /// A player with a name who has finished the tutorial: the plain road through the menu and lives.
    static LocalSelfJsonData NamedPlayer(const std::string& name = "沈守拙");
    /// 2027-03-01 12:00 UTC, a Monday, 20:00 in China.
    static engine::WallTime DefaultStart();

    explicit GameFixture(Options options);
    GameFixture() : GameFixture(Options{}) {}
    ~GameFixture();
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    /// Quits the game as a closed window does, destroys the runtime and starts a new one on the same data.
    void Restart();

    engine::Runtime& Runtime() { return *m_runtime; }
    engine::SteppedClock& Clock() { return *m_clock; }
    Driver& Player() { return *m_driver; }

    /// Game time passes in frames of a sixtieth of a second.
    void Wait(double seconds);
    /// Frames pass until `done` holds; false when `seconds` of game time passed first.
    bool WaitUntil(const std::function<bool()>& done, double seconds = 30);
    /// Taps as a player would, and one frame passes; false when a player could not.
    bool Tap(engine::Node& node) { return m_driver->Tap(node); }

    /// The hubs of the current scene, or null.
    core::MainCtrl* Menu() const;
    core::GameCtrl* Game() const;
    /// Waits until the menu has run its init steps; false when it did not come.
    bool WaitForMenu(double seconds = 30);
    /// Waits until a life has started; false when it did not.
    bool WaitForLife(double seconds = 30);

    /// The paths of the modal nodes that are shown, for failure messages.
    std::string ShownModals() const;
    /// The failures the runtime reported so far, cleared.
    std::vector<std::string> TakeFailures();
    const std::filesystem::path& DataDir() const { return m_dataDir; }

    static constexpr double kFrame = 1.0 / 60.0;

private:
    void Start();
    static void StepFrames(void* self, double seconds);

    Options m_options;
    TempDir m_dir;
    std::filesystem::path m_dataDir;
    std::shared_ptr<engine::PreferenceStore> m_store;
    engine::SteppedClock* m_clock = nullptr;
    engine::WallTime m_now;
    std::unique_ptr<engine::Runtime> m_runtime;
    std::unique_ptr<HeadlessDriver> m_driver;
};

/// Fails the current test for every failure the runtime reported.
void ExpectNoFailures(GameFixture& game);

}  // namespace test
