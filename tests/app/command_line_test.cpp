// The game as a program: its options, and the refusals that must leave the player's data alone.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/ports/data_folder.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// `status` is the exit code of a game that ended by itself, or 128 plus the signal number of one
// that a signal ended, as Finish fills it in.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Found through the test's own executable, so the game must lie in the same folder as the test
// program, whatever the working directory is.
fs::path Program() { return fs::read_symlink("/proc/self/exe").parent_path() / "lifeledger"; }

// A file that cannot be opened reads as empty text, so a missing log shows up as a failed match
// and not as an exception.
std::string Slurp(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Starts the game with these arguments, its output going to files in `dir`; returns its process id.
/// The test process has threads, so the child is made by posix_spawn with everything prepared here:
/// between a fork and an exec only a few calls are safe.
pid_t Start(const std::vector<std::string>& args, const fs::path& dir) {
    const std::string game = Program().string();
    // These pointers lead into `game` and `args`, which must both outlive the spawn call. The list
    // ends with a null pointer, as exec needs.
    std::vector<char*> argv{const_cast<char*>(game.c_str())};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    // The two display settings go in first and any inherited ones are skipped below, so the child
    // sees one value for each and needs no screen. The rest of this process's environment passes
    // through, which is how LL_CONTENT_DIR reaches the game.
    std::vector<std::string> environment{"QT_QPA_PLATFORM=offscreen", "QT_QUICK_BACKEND=software"};
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        if (!text.starts_with("QT_QPA_PLATFORM=") && !text.starts_with("QT_QUICK_BACKEND="))
            environment.emplace_back(text);
    }
    // Taken only once `environment` is complete: a later push_back could move its strings and
    // leave these pointers dangling.
    std::vector<char*> envp;
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    const std::string out = (dir / "out").string();
    const std::string err = (dir / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child opens its own stdout and stderr. O_TRUNC empties the files at each start, so runs
    // that share a folder leave only the last one's output.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(failed, 0) << "cannot start " << game;
    return failed ? -1 : pid;
}

/// Waits for the game to end; one that has not ended within `most` is killed and fails the test, so a
/// game that ignores its signal cannot hang the run.
Outcome Finish(pid_t pid, const fs::path& dir, std::chrono::seconds most = std::chrono::seconds(60)) {
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + most;
    // With WNOHANG, waitpid gives 0 while the game still runs, so the loop can check the deadline
    // between polls.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the game did not end within " << most.count() << " s: " << Slurp(dir / "err");
            kill(pid, SIGKILL);
            // This wait blocks until the killed child is reaped and sets `status`; a game killed
            // here reports 128 + 9 = 137.
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), Slurp(dir / "out"), Slurp(dir / "err")};
}

class CommandLineTest : public ::testing::Test {
protected:
    Outcome Play(const std::vector<std::string>& args) { return Finish(Start(args, logs.Path()), logs.Path()); }
    fs::path Write(const std::string& name, const std::string& text) {
        const auto file = files.Path() / name;
        std::ofstream(file) << text;
        return file;
    }
    /// Every file under the data folder with its size and time: what "untouched" means.
    std::vector<std::string> Contents() {
        std::vector<std::string> seen;
        // The time is part of each entry so that a file rewritten with the same bytes still counts
        // as touched. Folders get size 0, since file_size is not meant for them.
        for (const auto& entry : fs::recursive_directory_iterator(data.Path()))
            seen.push_back(entry.path().string() + " " +
                           std::to_string(entry.is_regular_file() ? entry.file_size() : 0) + " " +
                           std::to_string(entry.last_write_time().time_since_epoch().count()));
        return seen;
    }

    test::TempDir logs, files, data;
};

TEST_F(CommandLineTest, HelpAndVersion) {
    const auto help = Play({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--data-dir DIR"), std::string::npos);
    EXPECT_NE(help.out.find("--settings FILE"), std::string::npos);
    const auto version = Play({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("lifeledger ", 0), 0u) << version.out;
}

TEST_F(CommandLineTest, RefusalsSayOneLineAndTouchNothing) {
    const std::string dataDir = data.Path().string();
    // The parent of this path is a plain file, so no folder can be made there, whatever rights the
    // user running the test has.
    const std::string blocked = Write("a-file", "not a folder").string() + "/data";
    // The number 1e400 is well-formed but beyond the range of a double, and /dev/zero never ends,
    // so that case passes only if the game stops reading at its limit.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir", dataDir, "--settings", "/no/such/settings.json"}, "cannot read the settings file"},
        {{"--data-dir", dataDir, "--settings", Write("bad.json", "{\"gameServer\":").string()}, "not valid JSON"},
        {{"--data-dir", dataDir, "--settings", Write("season.json", R"({"rankedSeason":"x"})").string()},
         "rankedSeason"},
        {{"--data-dir", dataDir, "--settings", Write("huge.json", R"({"rankedSeason":1e400})").string()},
         "not valid JSON"},
        {{"--data-dir", dataDir, "--settings", "/dev/zero"}, "is longer than 64 KiB"},
        {{"--data-dir", blocked}, "cannot create the data folder"},
    };
    for (const auto& c : cases) {
        // Taken anew for each case, so a change is blamed on the case that made it.
        const auto before = Contents();
        const auto run = Play(c.args);
        EXPECT_NE(run.status, 0) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(Contents(), before) << c.says;
    }
}

TEST_F(CommandLineTest, MissingOrEmptyContentIsNamedNotAnAbort) {
    test::TempDir empty;
    const char* given = std::getenv("LL_CONTENT_DIR");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string kept = given ? given : "";
    // First a folder that exists but holds nothing, then one that does not exist.
    for (const auto& content : {empty.Path(), empty.Path() / "gone"}) {
        setenv("LL_CONTENT_DIR", content.c_str(), 1);
        const auto run = Play({"--data-dir", data.Path().string()});
        // Exactly 1, because an abort would show as 128 + 6 = 134.
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find("the game's content in " + content.string() + " is missing or damaged"),
                  std::string::npos)
            << run.err;
    }
    // The checks above are EXPECTs, which do not leave the test early, so a failed one still gets
    // here and later tests in this process find the variable as it was.
    if (given)
        setenv("LL_CONTENT_DIR", kept.c_str(), 1);
    else
        unsetenv("LL_CONTENT_DIR");
}

TEST_F(CommandLineTest, SecondCopyOnTheSameFolderIsRefusedAndTheFirstQuitsCleanly) {
    // Play writes to `logs`, so the first copy needs a folder of its own or the second would
    // truncate its output.
    test::TempDir firstLogs;
    const pid_t first = Start({"--data-dir", data.Path().string()}, firstLogs.Path());
    // The first copy holds the folder's lock once it is up.
    bool held = false;
    for (int i = 0; i < 100 && !held; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Without O_CREAT the probe cannot make the lock file itself; until the game has made it,
        // open fails and the loop tries again.
        const int fd = ::open((data.Path() / engine::DataFolderLock::kFileName).c_str(), O_RDWR);
        if (fd >= 0) {
            // A lock refused here means the first copy has it. If it is granted instead, closing
            // the descriptor gives it back.
            held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
            ::close(fd);
        }
    }
    ASSERT_TRUE(held) << Slurp(firstLogs.Path() / "err");
    // The first copy saves while it starts up: wait until its folder has been still for a while, so
    // that any change seen below is the second copy's.
    auto before = Contents();
    // Eight equal snapshots in a row, about 0.8 s, count as still; any difference starts the count
    // again. The wait ends after 200 rounds, about 20 s, even if the folder keeps changing.
    for (int still = 0, i = 0; still < 8 && i < 200; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto now = Contents();
        still = now == before ? still + 1 : 0;
        before = now;
    }
    const auto second = Play({"--data-dir", data.Path().string()});
    EXPECT_NE(second.status, 0);
    EXPECT_NE(second.err.find("another copy of the game is already using the data folder"), std::string::npos)
        << second.err;
    EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << second.err;
    EXPECT_EQ(Contents(), before);

    // Status 0 shows that the game caught the signal and exited by itself; ended by an unhandled
    // SIGTERM it would report 128 + 15 = 143.
    kill(first, SIGTERM);
    const auto ended = Finish(first, firstLogs.Path());
    EXPECT_EQ(ended.status, 0) << ended.err;
}

}  // namespace
