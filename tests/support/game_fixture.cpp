/*
 * Runs the whole game headless for a test. The constructor fills a memory preference store, and
 * Start then builds a runtime over it and boots the core. Game time moves only in Wait, which
 * advances the stepped clock and runs a frame for each step; the driver's own waits come back to
 * it through StepFrames. Restart replaces the runtime and the driver but carries over the store,
 * the data folder and the clock's reading.
 */
#include "support/game_fixture.h"

#include <cstdlib>

#include "core/boot.h"
#include "core/game/game_ctrl.h"
#include "core/menu/main_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "core/scenes/scene_loading_ctrl.h"
#include "engine/ports/local.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/save/save_text.h"
#include "support/life_script.h"
#include "support/start_passed.h"

namespace test {
namespace {

/// The data folder that the build made; the tests find it through the environment.
std::filesystem::path ContentDir() {
    // Only an unset variable falls back to the relative path, which depends on the working
    // directory; an empty value is used as it is.
    const char* dir = std::getenv("LL_CONTENT_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path("build/release/data");
}

/// One store for every runtime of a fixture, so that a restart finds what the last run wrote.
class SharedStore final : public engine::PreferenceStore {
public:
    explicit SharedStore(std::shared_ptr<engine::PreferenceStore> store) : m_store(std::move(store)) {}
    bool HasKey(const std::string& key) const override { return m_store->HasKey(key); }
    std::optional<std::string> GetString(const std::string& key) const override { return m_store->GetString(key); }
    std::optional<long long> GetInt(const std::string& key) const override { return m_store->GetInt(key); }
    std::optional<double> GetFloat(const std::string& key) const override { return m_store->GetFloat(key); }
    bool SetString(const std::string& key, const std::string& value) override { return m_store->SetString(key, value); }
    bool SetInt(const std::string& key, long long value) override { return m_store->SetInt(key, value); }
    bool SetFloat(const std::string& key, double value) override { return m_store->SetFloat(key, value); }
    bool DeleteKey(const std::string& key) override { return m_store->DeleteKey(key); }

private:
    std::shared_ptr<engine::PreferenceStore> m_store;
};

}  // namespace

LocalSelfJsonData GameFixture::NamedPlayer(const std::string& name) {
    LocalSelfJsonData save;
    save.name = name;
    save.tag_FirstTimeIn = false;
    return save;
}

engine::WallTime GameFixture::DefaultStart() {
    using namespace std::chrono;
    return sys_days{year{2027} / March / 1} + hours{12};
}

GameFixture::GameFixture(Options options)
    : m_options(std::move(options)), m_dataDir(m_dir.Path() / "data"), m_now(m_options.start) {
    std::filesystem::create_directories(m_dataDir);
    m_store = engine::MakeMemoryStore();
    // The save goes in here and not in Start, so a restart keeps what the game wrote since.
    if (m_options.save)
        m_store->SetString(PlayerPrfsTools::kLocalSaveData, SaveText::Encode(ToSaveJson(*m_options.save)));
    if (m_options.startPassed) PassStart(*m_store);
    Start();
}

GameFixture::~GameFixture() {
    m_driver.reset();
    m_runtime.reset();
}

void GameFixture::Start() {
    auto clock = std::make_unique<engine::SteppedClock>(m_now);
    // The config takes ownership of the clock, so this plain pointer is good only while the
    // runtime lives.
    m_clock = clock.get();
    engine::Runtime::Config config;
    config.clock = std::move(clock);
    config.seed = m_options.seed;
    config.strict = true;
    config.ports.files = std::make_unique<engine::DiskFiles>(ContentDir(), m_dataDir);
    config.ports.prefs = std::make_unique<SharedStore>(m_store);
    // The hook runs after the default ports are set, so it can replace them, and before the config
    // moves into the runtime.
    if (m_options.machine) m_options.machine(config.ports);
    m_runtime = std::make_unique<engine::Runtime>(std::move(config));
    m_driver = std::make_unique<HeadlessDriver>(this, &GameFixture::StepFrames);
    if (m_options.beforeBoot) m_options.beforeBoot(*m_runtime);
    core::Boot(*m_runtime, m_options.settings);
    m_runtime->Frame();
}

void GameFixture::Restart() {
    m_runtime->Quit();
    // The time must be read before the runtime is reset, as the clock goes with it; Start sets the
    // next clock from it.
    m_now = m_clock->Now();
    m_driver.reset();
    m_runtime.reset();
    Start();
}

void GameFixture::StepFrames(void* self, double seconds) { static_cast<GameFixture*>(self)->Wait(seconds); }

void GameFixture::Wait(double seconds) {
    // The small slack absorbs rounding in the sum of frames: Wait(0.1) runs six frames, not a
    // seventh. A part of a frame counts as a whole one, so Wait(0.02) runs two.
    for (double passed = 0; passed < seconds - 1e-9; passed += kFrame) {
        m_clock->Advance(kFrame);
        m_runtime->Frame();
    }
}

bool GameFixture::WaitUntil(const std::function<bool()>& done, double seconds) {
    for (double passed = 0; passed < seconds; passed += kFrame) {
        if (done()) return true;
        Wait(kFrame);
    }
    // The last frame may have fulfilled the condition, so it is checked once more; with zero
    // seconds this is the only check.
    return done();
}

core::MainCtrl* GameFixture::Menu() const { return core::MainCtrl::instance.get(); }
core::GameCtrl* GameFixture::Game() const { return core::GameCtrl::instance.get(); }

bool GameFixture::WaitForMenu(double seconds) { return test::WaitForMenu(*m_driver, seconds); }

bool GameFixture::WaitForLife(double seconds) { return test::WaitForLife(*m_driver, seconds); }

std::string GameFixture::ShownModals() const { return test::ShownModals(); }

std::vector<std::string> GameFixture::TakeFailures() {
    std::vector<std::string> failures;
    // The texts are copied out before the runtime's list is cleared.
    for (const auto& failure : m_runtime->Failures()) failures.push_back(failure.what);
    m_runtime->ClearFailures();
    return failures;
}

void ExpectNoFailures(GameFixture& game) {
    for (const auto& failure : game.TakeFailures()) ADD_FAILURE() << failure;
}

}  // namespace test
