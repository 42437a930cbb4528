// bench [--quick]
//
// Measures the game on the software renderer and prints one "name value" line per figure: start-up of
// a bare Qt Quick window as the reference, the game's first frame and usable menu on a second start, its
// processor use on a still menu, taps in the window over whole lives, the rules of a year turn, a whole
// life with no window, and memory. docs/performance.md says what each figure means. A benchmark, not a
// test: it judges nothing and exits non-zero only when a figure could not be taken.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "bench/bare_window.h"
#include "bench/child.h"
#include "bench/figures.h"
#include "bench/headless.h"
#include "bench/startup.h"
#include "bench/window_lives.h"

namespace {

constexpr const char* kUsage =
    "usage: bench [--quick]\n"
    "  --quick   one short run of each measure, to see that every figure can be taken\n"
    "bench starts itself with these to measure in a process of their own:\n"
    "  --bare-window       show the reference window and end after its first frame\n"
    "  --window-lives N    play N lives in the offscreen window, printing tap_p99_ms and rss_mb\n";

/// How much of each measure a run takes.
struct Plan {
    int bareRuns = 5;
    int gameStarts = 3;
    double idleSeconds = 5;
    int windowLives = 3;
    bench::HeadlessPlan headless;
};

Plan QuickPlan() {
    Plan plan;
    plan.bareRuns = 1;
    plan.gameStarts = 1;
    plan.idleSeconds = 1;
    plan.windowLives = 1;
    plan.headless.lives = 3;
    plan.headless.growthFrom = 2;
    plan.headless.lateLives = 1;
    return plan;
}

constexpr std::uint64_t kWindowSeed = 20270301;
constexpr double kMostWindowLivesSeconds = 1800;

/// The window's lives run in a process of their own, so that its peak memory is theirs alone.
void MeasureWindowLives(const bench::Programs& programs, int lives) {
    bench::Child child(programs.bench, {"--window-lives", std::to_string(lives)}, bench::ChildEnvironment(), false);
    int printed = 0;
    // The game's log may share the output: only the figures are passed on.
    while (const auto line = child.ReadLine(kMostWindowLivesSeconds)) {
        for (const std::string_view name : {"tap_p99_ms ", "rss_mb "}) {
            if (line->text.rfind(name, 0) != 0) continue;
            std::printf("%s\n", line->text.c_str());
            std::fflush(stdout);
            ++printed;
        }
    }
    if (child.Wait(kMostWindowLivesSeconds) != 0 || printed != 2)
        throw std::runtime_error("the lives in the window did not finish");
}

int Measure(const Plan& plan) {
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    const bench::Programs programs{self.string(), (self.parent_path() / "lifeledger").string()};
    // Every part finds the built content where the program is, unless told otherwise.
    setenv("LL_CONTENT_DIR", (self.parent_path().parent_path() / "data").c_str(), 0);

    bench::Print("bare_window_ms", bench::BareWindowMs(programs, plan.bareRuns));
    const auto start = bench::TimeGameStarts(programs, plan.gameStarts, plan.idleSeconds);
    bench::Print("first_frame_ms", start.firstFrameMs);
    bench::Print("menu_ready_ms", start.menuReadyMs);
    bench::Print("idle_cpu_percent", start.idleCpuPercent);
    MeasureWindowLives(programs, plan.windowLives);
    const auto lives = bench::PlayHeadless(plan.headless);
    bench::Print("year_turn_p99_us", lives.yearTurnP99Us);
    bench::Print("life_ms", lives.lifeMs);
    bench::Print("rss_growth_mb", lives.rssGrowthMb);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Standard output holds the figures: the game's log goes to standard error.
    spdlog::set_default_logger(spdlog::stderr_color_mt("bench"));
    const std::string_view first = argc > 1 ? argv[1] : "";
    try {
        if (argc == 2 && first == "--bare-window") return bench::ShowBareWindow(1, argv);
        if (argc == 3 && first == "--window-lives") {
            int lives = 0;
            const std::string_view count = argv[2];
            if (std::from_chars(count.data(), count.data() + count.size(), lives).ec != std::errc{} || lives < 1) {
                std::fputs(kUsage, stderr);
                return 2;
            }
            return bench::PlayWindowLives(1, argv, lives, kWindowSeed);
        }
        if (argc == 2 && (first == "--help" || first == "-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argc > 2 || (argc == 2 && first != "--quick")) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        return Measure(argc == 2 ? QuickPlan() : Plan{});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
