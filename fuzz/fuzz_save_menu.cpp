// Any save the player's folder may hold, taken through a whole start of the game to its menu: the
// store is a real file in a data folder, opened as the game opens it; the loader keeps what it can
// read, falls back on the backup or a new record for what it cannot, and the menu that opens on it
// shows no caught failure, no unfilled placeholder and no number that is none.
//
// The first byte chooses the form, by its two lowest bits:
//   0: the rest is the stored texts themselves (the record, then the heirlooms after a NUL byte);
//   1: the same as JSON, stored as the game writes it;
//   2: the rest is the whole store file, however damaged;
//   3: a store holding a good record, damaged by the rest: each three bytes flip the bits of the second
//      and third at the offset of the first times 16, and a rest of one byte cuts the file to that
//      many blocks of 256 bytes. With the third bit set, the copy the store keeps beside itself is
//      damaged instead, and with the fourth, both.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "engine/ports/machine.h"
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

/// A data folder of this process, emptied for each input.
const fs::path& DataDir() {
    static const fs::path dir = fs::temp_directory_path() / ("lifeledger-fuzz-" + std::to_string(::getpid()));
    return dir;
}

/// A record that the game wrote for a player with a name and four lives behind him.
constexpr std::string_view kGoodRecord =
    R"({"tag_FirstTimeIn":false,"name":"沈守拙","historicHighMoney":32000000.0,"allRound":4,"talentPoint":950})";

/// Writes the two texts to a new store in the data folder, for a player who passed the consent and the
/// real-name check, and closes it. False when no store could be made there.
bool WriteStore(std::string_view record, std::string_view heirlooms) {
    std::string reason;
    auto store = engine::OpenPreferenceStore(DataDir(), reason);
    if (!store) return false;
    store->SetString(PlayerPrfsTools::kLocalSaveData, std::string(record));
    if (!heirlooms.empty()) store->SetString(PlayerPrfsTools::kLocalHeirloomData, std::string(heirlooms));
    namespace user = services::Vantrel::LocalUser;
    store->SetInt(user::kAgreePrivacy, 1);
    store->SetInt(user::kDoAntiAddiction, 1);
    store->SetString(user::kBirthday, "20000101");
    return true;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Flips bits of the store file, or cuts it, as the form 3 input says.
void Damage(const fs::path& file, std::string_view how) {
    std::error_code missing;
    if (!fs::is_regular_file(file, missing)) return;
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    if (how.size() == 1) {
        bytes.resize(std::min(bytes.size(), static_cast<std::size_t>(static_cast<std::uint8_t>(how[0])) * 256));
    } else {
        for (std::size_t at = 0; at + 3 <= how.size(); at += 3) {
            const std::size_t offset = static_cast<std::size_t>(static_cast<std::uint8_t>(how[at])) * 16;
            for (std::size_t i = 1; i < 3 && offset + i - 1 < bytes.size(); ++i) bytes[offset + i - 1] ^= how[at + i];
        }
    }
    WriteFile(file, bytes);
}

/// Lays the input's store in an empty data folder. False when the input makes none worth opening.
bool LayStore(std::uint8_t form, std::string_view rest) {
    std::error_code ignored;
    fs::remove_all(DataDir(), ignored);
    fs::create_directories(DataDir());
    const fs::path file = DataDir() / engine::kPreferenceFileName;
    switch (form & 3) {
        case 2: WriteFile(file, rest); return true;
        case 3:
            if (!WriteStore(SaveText::Encode(kGoodRecord), {})) return false;
            if (!(form & 4) || (form & 8)) Damage(file, rest);
            if (form & 12) Damage(DataDir() / engine::kKeptCopyFileName, rest);
            return true;
        default: break;
    }
    const auto cut = rest.find('\0');
    std::string record(rest.substr(0, cut));
    std::string heirlooms(cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1));
    if (form & 1) {
        try {
            record = SaveText::Encode(record);
            if (!heirlooms.empty()) heirlooms = SaveText::Encode(heirlooms);
        } catch (const std::exception&) {
            return false;  // too long to be written at all
        }
    }
    return WriteStore(record, heirlooms);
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
    // Every refused save is logged; millions of them would only fill the disk.
    spdlog::set_level(spdlog::level::off);
    if (!LayStore(data[0], std::string_view(reinterpret_cast<const char*>(data + 1), size - 1))) return 0;

    // The store is opened as the game opens it; one it cannot open stops the game before any screen.
    std::string reason;
    auto store = engine::OpenPreferenceStore(DataDir(), reason);
    if (!store) return 0;
    using namespace std::chrono;
    auto clock = std::make_unique<engine::SteppedClock>(sys_days{year{2027} / March / 1} + hours{12});
    auto* stepped = clock.get();
    engine::Runtime::Config config;
    config.clock = std::move(clock);
    config.seed = 7;
    config.strict = true;
    config.ports.files = std::make_unique<engine::DiskFiles>(ContentDir(), DataDir());
    config.ports.prefs = std::move(store);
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
