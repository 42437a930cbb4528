#include "bench/startup.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include "autoplay/session.h"
#include "bench/child.h"
#include "bench/figures.h"
#include "support/temp_dir.h"

namespace bench {
namespace {

/// Longest wait for a start-up mark before the start counts as failed.
constexpr double kMostStartSeconds = 60;
constexpr double kMostStopSeconds = 20;
/// Long enough for the first start's menu to have loaded, whatever covers it.
constexpr double kFirstStartSeconds = 8;
/// The menu settles (its init steps, the first sounds) before its processor use is read.
constexpr double kSettleSeconds = 1;

double Need(std::optional<double> ms, const std::string& what) {
    if (!ms) throw std::runtime_error(what + " did not come within " + std::to_string(kMostStartSeconds) + " s");
    return *ms;
}

std::vector<std::string> GameEnvironment() {
    auto env = ChildEnvironment();
    env.push_back("LL_STARTUP_MARKS=1");
    return env;
}

}  // namespace

std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> env{"QT_QUICK_BACKEND=software"};
    // A real display (such as a virtual X server) is used where there is one.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) env.push_back("QT_QPA_PLATFORM=offscreen");
    if (!std::getenv("SDL_AUDIODRIVER")) env.push_back("SDL_AUDIODRIVER=dummy");
    return env;
}

double BareWindowMs(const Programs& programs, int runs) {
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        Child child(programs.bench, {"--bare-window"}, ChildEnvironment(), true);
        samples.push_back(Need(child.WaitFor("first_frame", kMostStartSeconds), "the bare window's first frame"));
        child.Wait(kMostStopSeconds);
    }
    return Median(samples);
}

GameStart TimeGameStarts(const Programs& programs, int runs, double idleSeconds) {
    test::TempDir folder;
    // A player past the tutorials, the port's among them, so that its ships sail and earn on the menu.
    auto save = autoplay::NamedPlayer();
    save.tag_onHookGuid = true;
    autoplay::WritePlayer(folder.Path(), save);
    const std::vector<std::string> args{"--data-dir", folder.Path().string()};
    {
        // The first start of a folder shows what is new since the last (the announcement over the menu)
        // and notes that it was seen; it is let run until its menu settles, and not timed.
        Child first(programs.lifeledger, args, GameEnvironment(), true);
        Need(first.WaitFor("first_frame", kMostStartSeconds), "the first start's first frame");
        first.WaitFor("menu_ready", kFirstStartSeconds);
        if (first.Stop(kMostStopSeconds) != 0) throw std::runtime_error("the game's first start did not end cleanly");
    }
    std::vector<double> frames, menus, idle;
    for (int run = 0; run < runs; ++run) {
        Child game(programs.lifeledger, args, GameEnvironment(), true);
        frames.push_back(Need(game.WaitFor("first_frame", kMostStartSeconds), "the first frame"));
        menus.push_back(Need(game.WaitFor("menu_ready", kMostStartSeconds), "the usable menu"));
        std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
        const double before = game.CpuSeconds();
        const auto start = Clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
        idle.push_back(100.0 * (game.CpuSeconds() - before) / (MsSince(start) / 1000.0));
        if (game.Stop(kMostStopSeconds) != 0) throw std::runtime_error("the game did not end cleanly");
    }
    return {Median(frames), Median(menus), Median(idle)};
}

}  // namespace bench
