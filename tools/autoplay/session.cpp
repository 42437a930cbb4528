#include "autoplay/session.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/boot.h"
#include "core/settings.h"
#include "engine/ports/machine.h"
#include "foundation/save/local_self_json_data.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/save/save_text.h"
#include "services/compliance/local_user.h"
#include "standins/platform_stand_ins.h"

namespace autoplay {
namespace {

std::filesystem::path ContentDir() {
    const char* dir = std::getenv("LL_CONTENT_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path("build/release/data");
}

std::filesystem::path FreshFolder() {
    std::random_device random;
    auto path = std::filesystem::temp_directory_path() / ("lifeledger-autoplay-" + std::to_string(random()));
    std::filesystem::create_directories(path);
    return path;
}

/// The birthday that a passed real-name check of a grown player left behind.
constexpr const char* kAdultBirthday = "20000101";

/// Real time let pass each frame while a request is out: the local services answer within a few.
constexpr std::chrono::milliseconds kRealFrame{2};

/// 2027-03-01 12:00 UTC, a Monday: 20:00 in China.
engine::WallTime FirstStart() {
    using namespace std::chrono;
    return sys_days{year{2027} / March / 1} + hours{12};
}

}  // namespace

/// The network as the game has it, which also knows whether a request is still out.
class PacedHttp final : public engine::HttpPort {
public:
    PacedHttp() : m_real(engine::MakeCurlHttp()) {}

    std::shared_ptr<engine::HttpRequest> Get(const std::string& url, double timeoutSeconds,
                                             const Headers& headers) override {
        return Kept(m_real->Get(url, timeoutSeconds, headers));
    }
    std::shared_ptr<engine::HttpRequest> Post(const std::string& url, const std::string& body, double timeoutSeconds,
                                              const Headers& headers) override {
        return Kept(m_real->Post(url, body, timeoutSeconds, headers));
    }
    void Poll() override {
        m_real->Poll();
        std::erase_if(m_out, [](const std::weak_ptr<engine::HttpRequest>& held) {
            const auto request = held.lock();
            return !request || request->Done();
        });
    }
    bool Busy() const { return !m_out.empty(); }

private:
    std::shared_ptr<engine::HttpRequest> Kept(std::shared_ptr<engine::HttpRequest> request) {
        if (request && !request->Done()) m_out.push_back(request);
        return request;
    }

    std::unique_ptr<engine::HttpPort> m_real;
    std::vector<std::weak_ptr<engine::HttpRequest>> m_out;
};

LocalSelfJsonData NamedPlayer() {
    LocalSelfJsonData save;
    save.name = "沈守拙";
    save.tag_FirstTimeIn = false;
    return save;
}

void WritePlayer(const std::filesystem::path& dataDir, const LocalSelfJsonData& save) {
    std::string reason;
    auto prefs = engine::OpenPreferenceStore(dataDir, reason);
    if (!prefs) throw std::runtime_error("no preference store: " + reason);
    prefs->SetString(PlayerPrfsTools::kLocalSaveData, SaveText::Encode(ToSaveJson(save)));
    namespace user = services::Vantrel::LocalUser;
    prefs->SetInt(user::kAgreePrivacy, 1);
    prefs->SetInt(user::kDoAntiAddiction, 1);
    prefs->SetString(user::kBirthday, kAdultBirthday);
}

Session::Session(std::uint64_t seed, bool named, std::filesystem::path keptDir)
    : m_seed(seed), m_dataDir(std::move(keptDir)), m_keepDir(!m_dataDir.empty()), m_now(FirstStart()) {
    if (m_keepDir) {
        std::filesystem::create_directories(m_dataDir);
    } else {
        m_dataDir = FreshFolder();
    }
    std::string reason;
    m_lock = engine::DataFolderLock::Acquire(m_dataDir, reason);
    if (!m_lock) throw std::runtime_error(reason);
    // A kept folder that holds a store already goes on from its save.
    if (named && !std::filesystem::exists(m_dataDir / engine::kPreferenceFileName))
        WritePlayer(m_dataDir, NamedPlayer());
    Start();
}

Session::~Session() {
    if (m_runtime) m_runtime->Quit();
    m_runtime.reset();
    if (m_keepDir) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_dataDir, ignored);
}

void Session::Start() {
    auto clock = std::make_unique<engine::SteppedClock>(m_now);
    m_clock = clock.get();
    std::string reason;
    auto prefs = engine::OpenPreferenceStore(m_dataDir, reason);
    if (!prefs) throw std::runtime_error("no preference store: " + reason);
    engine::Runtime::Config config;
    config.clock = std::move(clock);
    // Each start draws its own sequence, as a real restart would; the seed still replays the run.
    config.seed = m_seed + static_cast<std::uint64_t>(m_starts++) * 7919;
    config.strict = true;
    config.ports.files = std::make_unique<engine::DiskFiles>(ContentDir(), m_dataDir);
    config.ports.prefs = std::move(prefs);
    auto http = std::make_unique<PacedHttp>();
    m_http = http.get();
    config.ports.http = std::move(http);
    m_runtime = std::make_unique<engine::Runtime>(std::move(config));
    // As the game does for empty settings: videos, analytics, the share sheet and the compliance service
    // are the local stand-ins.
    const core::Settings settings;
    standins::InstallPlatformStandIns(*m_runtime, settings);
    core::Boot(*m_runtime, settings);
    m_runtime->Frame();
}

void Session::Restart(double away) {
    m_runtime->Quit();
    m_now =
        m_clock->Now() + std::chrono::duration_cast<engine::WallTime::duration>(std::chrono::duration<double>(away));
    m_runtime.reset();
    Start();
}

void Session::Wait(double seconds) {
    for (double passed = 0; passed < seconds - 1e-9; passed += kFrame) {
        m_clock->Advance(kFrame);
        m_runtime->Frame();
        if (m_http->Busy()) std::this_thread::sleep_for(kRealFrame);
    }
}

}  // namespace autoplay
