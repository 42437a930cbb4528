// The save when the game dies under a player: the automatic player plays in a folder that is kept, the
// process is killed outright at random moments or made to run out of room, and every start afterwards
// must find a whole save, never a fresh one, with nothing gone that a finished start had saved.
//
// LL_SAVE_KILLS sets the number of kills (20 by default); LL_SAVE_KILL_SEED replays a run.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "engine/ports/files.h"
#include "engine/ports/machine.h"
#include "engine/runtime.h"
#include "foundation/save/local_self_json_data.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/save/save_text.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

int EnvNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

fs::path ContentDir() {
    const char* dir = std::getenv("LL_CONTENT_DIR");
    return dir ? fs::path(dir) : fs::path("build/release/data");
}

/// A file-size limit for the child, as a full disk would give: writes past it fail with EFBIG.
struct FileLimit {
    rlim_t bytes = RLIM_INFINITY;
};

/// A running automatic player and what it printed so far. Its output comes through a pipe, not a file,
/// so that a file-size limit of the player's does not cut it short.
struct Player {
    pid_t pid = -1;
    int out = -1;
    std::string printed;
    /// Whether the game told the player about the save; its notes are logged as they are shown.
    bool toldOfSave = false;

    /// Reads what the player prints until it ends or the time is up, keeping the last part.
    void Drain(std::chrono::steady_clock::time_point until) {
        char buffer[4096];
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            pollfd ready{out, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return;
            const ssize_t got = read(out, buffer, sizeof buffer);
            if (got <= 0) return;
            printed.append(buffer, static_cast<std::size_t>(got));
            toldOfSave = toldOfSave || printed.find("存档提示") != std::string::npos;
            if (printed.size() > 64 * 1024) printed.erase(0, printed.size() - 16 * 1024);
        }
    }
    /// Waits for the end; the status as waitpid gives it.
    int Finish() {
        Drain(std::chrono::steady_clock::now() + std::chrono::minutes(10));
        close(out);
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }
    /// What it printed, without the log's lines.
    std::string Said() const {
        std::string said;
        std::size_t at = 0;
        while (at < printed.size()) {
            const auto end = std::min(printed.find('\n', at), printed.size());
            if (printed[at] != '[') said.append(printed, at, end - at).append("\n");
            at = end + 1;
        }
        return said;
    }
};

/// Starts the automatic player on the folder.
Player StartPlayer(const fs::path& dataDir, std::uint64_t seed, const char* policy, int lives, FileLimit limit = {}) {
    const std::string seedText = std::to_string(seed), livesText = std::to_string(lives);
    const std::string dirText = dataDir.string();
    int ends[2];
    if (pipe(ends) != 0) return {};
    std::fflush(stdout);  // else the child prints what the parent had buffered once more
    const pid_t child = fork();
    if (child != 0) {
        close(ends[1]);
        return {child, ends[0], {}};
    }
    if (limit.bytes != RLIM_INFINITY) {
        // Ignored, the signal becomes an error from write(), which is what a full disk gives.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit rl{limit.bytes, limit.bytes};
        setrlimit(RLIMIT_FSIZE, &rl);
    }
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[0]);
    close(ends[1]);
    execl(LL_AUTOPLAY, LL_AUTOPLAY, "--lives", livesText.c_str(), "--seed", seedText.c_str(), "--policy", policy,
          "--data-dir", dirText.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

/// What a start finds in the folder, read as the game reads it.
struct Found {
    std::string problem;  ///< empty when the save is whole
    LocalSelfJsonData record;
    HeirloomSaveList heirlooms;
};

/// The save record and heirlooms must each decode and parse as stored, with no backup needed; then the
/// game's own loader reads the folder as a start would.
Found Inspect(const fs::path& dataDir) {
    Found found;
    for (const auto& entry : fs::directory_iterator(dataDir))
        if (entry.path().filename().string().starts_with("prefs.db.broken-"))
            found.problem = "the store was set aside as broken: " + entry.path().string();
    if (!found.problem.empty()) return found;
    std::string reason;
    auto store = engine::OpenPreferenceStore(dataDir, reason);
    if (!store) return {"the store does not open: " + reason, {}, {}};
    for (const char* key : {PlayerPrfsTools::kLocalSaveData, PlayerPrfsTools::kLocalHeirloomData}) {
        const auto text = store->GetString(key);
        if (!text) return {std::string("no value under ") + key, {}, {}};
        std::string why;
        const auto decoded = SaveText::Decode(*text, &why);
        if (!decoded) return {std::string("the text under ") + key + " does not decode: " + why, {}, {}};
        try {
            if (key == std::string(PlayerPrfsTools::kLocalSaveData)) {
                FromSaveJson(decoded->json, found.record);
            } else {
                FromSaveJson(decoded->json, found.heirlooms);
            }
        } catch (const std::exception& error) {
            return {std::string("the text under ") + key + " does not parse: " + error.what(), {}, {}};
        }
    }

    engine::Runtime::Config config;
    using namespace std::chrono;
    config.clock = std::make_unique<engine::SteppedClock>(sys_days{year{2027} / March / 1} + hours{12});
    config.strict = true;
    config.ports.files = std::make_unique<engine::DiskFiles>(ContentDir(), dataDir);
    config.ports.prefs = std::move(store);
    engine::Runtime runtime(std::move(config));
    PlayerPrfsTools::GetUserData();
    const auto& loaded = PlayerPrfsTools::PlayData();
    if (loaded.name.empty() || loaded.tag_FirstTimeIn) found.problem = "the loader gave a fresh record";
    if (loaded.name != found.record.name || loaded.allRound != found.record.allRound ||
        !(loaded.heirloomSaveList == found.heirlooms))
        found.problem = "the loader gave another record than the one stored";
    for (const auto& failure : runtime.Failures()) found.problem += "; caught: " + failure.what;
    runtime.ClearFailures();
    return found;
}

/// Progress that only ever grows: a smaller figure after a kill means a save was lost.
void ExpectNoLoss(const LocalSelfJsonData& before, const LocalSelfJsonData& after, const std::string& when) {
    // The career's money total is no such figure: a life that ends in debt lowers it.
    EXPECT_GE(after.allRound, before.allRound) << when;
    EXPECT_GE(after.historicHighMoney, before.historicHighMoney) << when;
}

std::uint64_t RunSeed() {
    const int given = EnvNumber("LL_SAVE_KILL_SEED", 0);
    return given ? static_cast<std::uint64_t>(given) : std::random_device{}();
}

TEST(SaveUnderKill, EveryStartAfterAKillFindsTheWholeSave) {
    test::TempDir dir;
    const fs::path data = dir.Path() / "data";
    const int kills = EnvNumber("LL_SAVE_KILLS", 20);
    const std::uint64_t seed = RunSeed();
    std::printf("%d kills, seed %llu\n", kills, static_cast<unsigned long long>(seed));
    std::mt19937_64 random(seed);
    // The first run also boots from nothing; later ones die anywhere from the start to deep in a life.
    std::uniform_int_distribution<int> lifetimeMs(200, 4000);

    LocalSelfJsonData held;
    for (int kill = 0; kill < kills; ++kill) {
        const char* policy = kill % 2 == 0 ? "careful" : "random";
        Player player = StartPlayer(data, seed + static_cast<std::uint64_t>(kill), policy, 100000);
        ASSERT_GT(player.pid, 0);
        const int lifetime = lifetimeMs(random) + (kill == 0 ? 2000 : 0);
        player.Drain(std::chrono::steady_clock::now() + std::chrono::milliseconds(lifetime));
        ::kill(player.pid, SIGKILL);
        const int status = player.Finish();
        ASSERT_TRUE(WIFSIGNALED(status)) << "the player ended by itself (" << status << "):\n" << player.Said();
        const Found found = Inspect(data);
        ASSERT_EQ(found.problem, "") << "after kill " << kill + 1 << " of " << kills << ", seed " << seed;
        ExpectNoLoss(held, found.record, "after kill " + std::to_string(kill + 1));
        held = found.record;
    }
    // The kills came while the game was saving lives, not only while it booted.
    EXPECT_GT(held.allRound, 0) << "no life was saved in " << kills << " runs";
}

TEST(SaveUnderKill, AFullDiskLosesNothingAlreadySaved) {
    test::TempDir dir;
    const fs::path data = dir.Path() / "data";
    Player first = StartPlayer(data, 11, "careful", 2);
    ASSERT_EQ(first.Finish(), 0) << first.Said();
    const Found saved = Inspect(data);
    ASSERT_EQ(saved.problem, "");
    ASSERT_GT(saved.record.allRound, 0);

    // Room for the shared-memory index and a page or two of log, and no more: the store and its log
    // cannot grow, so most writes fail as they do on a full disk. The game must play on regardless, tell
    // the player, and not pass the lives it could not write off as saved (status 4).
    const FileLimit full{36 * 1024};
    for (const char* policy : {"careful", "random"}) {
        const Found before = Inspect(data);
        Player player = StartPlayer(data, 12, policy, 2, full);
        const int status = player.Finish();
        // 0 only when the disk took everything in the end, with a page freed by a checkpoint.
        const bool saidUnsaved = player.Said().find("unsaved: the disk did not take") != std::string::npos;
        EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || (WEXITSTATUS(status) == 4 && saidUnsaved)))
            << policy << " ended with " << status << ":\n"
            << player.Said();
        EXPECT_TRUE(player.toldOfSave) << policy;
        const Found after = Inspect(data);
        ASSERT_EQ(after.problem, "") << "after a full disk under " << policy;
        ExpectNoLoss(saved.record, after.record, std::string("after a full disk under ") + policy);
        // A run that says all was saved has both its lives on the disk.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            EXPECT_GE(after.record.allRound, before.record.allRound + 2) << policy << ":\n" << player.Said();
        }
    }

    // Once there is room again the game saves as before.
    Player later = StartPlayer(data, 13, "careful", 2);
    ASSERT_EQ(later.Finish(), 0) << later.Said();
    const Found again = Inspect(data);
    ASSERT_EQ(again.problem, "");
    EXPECT_GT(again.record.allRound, saved.record.allRound);
}

}  // namespace
