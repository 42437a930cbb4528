// Any save the player's folder may hold, taken through a whole start of the game to its menu: the
// loader keeps what it can read, falls back on the backup or a new record for what it cannot, and the
// menu that opens on it shows no caught failure, no unfilled placeholder and no number that is none.
//
// The first byte chooses the form: odd, the rest is the record's JSON (with the heirlooms' JSON after a
// NUL byte), stored as the game writes it; even, the rest is taken as stored texts themselves.
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "autoplay/screen.h"
#include "core/boot.h"
#include "core/menu/main_ctrl.h"
#include "core/settings.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/ports/files.h"
#include "engine/ports/local.h"
#include "engine/runtime.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/save/save_text.h"
#include "services/compliance/local_user.h"

namespace {

namespace fs = std::filesystem;

fs::path ContentDir() {
    const char* dir = std::getenv("LL_CONTENT_DIR");
    return dir ? fs::path(dir) : fs::path("build/release/data");
}

const fs::path& DataDir() {
    static const fs::path dir = [] {
        auto path = fs::temp_directory_path() / ("lifeledger-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(path);
        return path;
    }();
    return dir;
}

/// A store holding the two texts, for a player who passed the consent and the real-name check.
std::unique_ptr<engine::PreferenceStore> StoreWith(std::string_view record, std::string_view heirlooms) {
    auto store = engine::MakeMemoryStore();
    store->SetString(PlayerPrfsTools::kLocalSaveData, std::string(record));
    if (!heirlooms.empty()) store->SetString(PlayerPrfsTools::kLocalHeirloomData, std::string(heirlooms));
    namespace user = services::Vantrel::LocalUser;
    store->SetInt(user::kAgreePrivacy, 1);
    store->SetInt(user::kDoAntiAddiction, 1);
    store->SetString(user::kBirthday, "20000101");
    return store;
}

bool MenuReady(engine::Runtime& runtime) {
    auto* menu = core::MainCtrl::instance.get();
    return menu && core::MainCtrl::Process().hasLoad && !core::MainCtrl::Process().duringLoad &&
           runtime.CanTap(menu->btnStart);
}

/// Game time a start may take to its menu, loading bar included.
constexpr int kMostFrames = 60 * 6;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool asJson = data[0] & 1;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto cut = rest.find('\0');
    std::string record(rest.substr(0, cut));
    std::string heirlooms(cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1));
    if (asJson) {
        try {
            record = SaveText::Encode(record);
            if (!heirlooms.empty()) heirlooms = SaveText::Encode(heirlooms);
        } catch (const std::exception&) {
            return 0;  // too long to be written at all
        }
    }

    // Every refused save is logged; millions of them would only fill the disk.
    spdlog::set_level(spdlog::level::off);
    using namespace std::chrono;
    auto clock = std::make_unique<engine::SteppedClock>(sys_days{year{2027} / March / 1} + hours{12});
    auto* stepped = clock.get();
    engine::Runtime::Config config;
    config.clock = std::move(clock);
    config.seed = 7;
    config.strict = true;
    config.ports.files = std::make_unique<engine::DiskFiles>(ContentDir(), DataDir());
    config.ports.prefs = StoreWith(record, heirlooms);
    engine::Runtime runtime(std::move(config));
    core::Boot(runtime, core::Settings{});
    for (int frame = 0; frame < kMostFrames && !MenuReady(runtime); ++frame) {
        stepped->Advance(1.0 / 60);
        runtime.Frame();
        if (!runtime.Failures().empty()) {
            std::fprintf(stderr, "caught: %s\n", runtime.Failures().front().what.c_str());
            std::abort();
        }
    }
    if (const auto bad = autoplay::BadText(runtime)) {
        std::fprintf(stderr, "on the menu: %s\n", bad->c_str());
        std::abort();
    }
    runtime.Quit();
    return 0;
}
