// autoplay --lives N --seed S --policy careful|random
//
// Plays whole lives of the real game from a fresh data folder, with no window, on a stepped clock, only
// by input that a player could give. A line is printed per life; the run ends with "lives N failures F"
// and exits non-zero when anything failed: a failure the runtime caught, a placeholder or a non-number
// on screen, or a state with no way on.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "autoplay/policy.h"
#include "autoplay/screen.h"
#include "autoplay/session.h"
#include "core/ending/game_over_ui_controller.h"
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/menu/main_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "core/scenes/game_scene.h"
#include "engine/scene.h"
#include "foundation/save/player_prfs_tools.h"

namespace {

constexpr const char* kUsage =
    "usage: autoplay --lives N --seed S --policy careful|random [--new-player] [--data-dir DIR]\n"
    "  --new-player    start with no save at all, not as a named player past the tutorial\n"
    "  --data-dir DIR  play in DIR and keep it: a later run goes on from the save it holds\n";

struct Options {
    int lives = 1;
    std::uint64_t seed = 1;
    std::string policy = "careful";
    bool newPlayer = false;
    std::filesystem::path dataDir;
};

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--new-player") {
            options.newPlayer = true;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        const std::string_view value = argv[++i];
        if (arg == "--lives") {
            if (!ParseNumber(value, options.lives) || options.lives < 1) return std::nullopt;
        } else if (arg == "--seed") {
            if (!ParseNumber(value, options.seed)) return std::nullopt;
        } else if (arg == "--data-dir") {
            if (value.empty()) return std::nullopt;
            options.dataDir = value;
        } else if (arg == "--policy") {
            options.policy = value;
            if (options.policy != "careful" && options.policy != "random") return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

/// What the player sees of the game at a moment.
struct Sight {
    bool inLife = false;
    bool endScreen = false;
    bool menuReady = false;
};

Sight Look() {
    Sight sight;
    auto* game = core::GameCtrl::instance.get();
    auto& runtime = engine::Runtime::Current();
    if (game && runtime.HasSingle<core::Global>() && core::Global::Instance().isGameStart) sight.inLife = true;
    if (game) {
        if (auto* scene = dynamic_cast<core::GameScene*>(runtime.Scenes().Current()))
            sight.endScreen = scene->gameOver.IsShown();
    }
    auto* menu = core::MainCtrl::instance.get();
    sight.menuReady = menu && core::MainCtrl::Process().hasLoad && !core::MainCtrl::Process().duringLoad &&
                      runtime.CanTap(menu->btnStart);
    return sight;
}

struct Life {
    int years = 0;
    double assets = 0;
    double score = 0;
    std::string failure;  ///< empty when the life ended as lives end
    std::string how = "retired";
    std::size_t inputs = 0;
};

class Run {
public:
    explicit Run(const Options& options)
        : m_options(options),
          m_session(options.seed, !options.newPlayer, options.dataDir),
          m_hands(m_session),
          m_policy(options.policy == "careful" ? autoplay::MakeCareful(options.seed)
                                               : autoplay::MakeRandom(options.seed)) {}

    int Play() {
        int failures = 0;
        for (int number = 1; number <= m_options.lives; ++number) {
            const Life life = PlayLife();
            if (!life.failure.empty()) {
                ++failures;
                std::printf("life %d failed: %s\n  seed %llu policy %s, last inputs:\n%s", number, life.failure.c_str(),
                            static_cast<unsigned long long>(m_options.seed), m_options.policy.c_str(),
                            m_hands.Last().c_str());
                // The player closes the game and opens it again on the same data.
                m_session.Restart(60);
            } else {
                std::printf("life %d years %d assets %.0f score %.0f inputs %zu %s\n", number, life.years, life.assets,
                            life.score, life.inputs, life.how.c_str());
            }
            std::fflush(stdout);
            // Some days pass between some lives, as they would for a player.
            if (m_options.policy == "careful" && number % 2 == 0) m_session.Restart(26 * 3600.0);
        }
        std::printf("lives %d failures %d\n", m_options.lives, failures);
        return failures == 0 ? 0 : 1;
    }

private:
    /// Steps with no input before the game counts as stuck, and inputs a life may take.
    static constexpr int kMostIdle = 240;
    int MostInputs() const { return m_options.policy == "careful" ? 4000 : 40000; }

    Life PlayLife() {
        Life life;
        bool started = false, ended = false;
        double pointsBefore = 0;
        int idle = 0;
        const std::size_t firstInput = m_hands.Count();
        for (;;) {
            auto& runtime = m_session.Runtime();
            if (!runtime.Failures().empty()) {
                life.failure = "caught: " + runtime.Failures().front().what;
                runtime.ClearFailures();
                return life;
            }
            if (auto bad = autoplay::BadText(runtime)) {
                life.failure = *bad;
                return life;
            }
            if (runtime.IsQuitting()) m_session.Restart(5);
            const Sight sight = Look();
            if (!started && sight.inLife) {
                started = true;
                pointsBefore = PlayerPrfsTools::PlayData().talentPoint;
                m_policy->LifeStarted();
            }
            if (started && !ended && (sight.endScreen || !sight.inLife)) {
                ended = true;
                life.years = core::GameDataController::Instance().year;
                life.assets = core::Player::Instance().gameOverMoney;
                if (!sight.endScreen) life.how = "left";
            }
            if (ended && (sight.menuReady || !sight.endScreen)) {
                life.score = PlayerPrfsTools::PlayData().talentPoint - pointsBefore;
                life.inputs = m_hands.Count() - firstInput;
                if (sight.menuReady) return life;
            }
            if (m_hands.Count() - firstInput > static_cast<std::size_t>(MostInputs())) {
                life.failure = started ? "the life did not end within " + std::to_string(MostInputs()) + " inputs"
                                       : "no life started within " + std::to_string(MostInputs()) + " inputs";
                return life;
            }
            if (m_policy->Step(m_hands)) {
                idle = 0;
                m_session.Wait(0.1);
            } else if (++idle > kMostIdle) {
                life.failure = "no way on: nothing to press for " + std::to_string(kMostIdle / 4) + " s";
                return life;
            } else {
                m_session.Wait(0.25);
            }
        }
    }

    Options m_options;
    autoplay::Session m_session;
    autoplay::Hands m_hands;
    std::unique_ptr<autoplay::Policy> m_policy;
};

}  // namespace

int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        Run run(*options);
        return run.Play();
    } catch (const std::exception& error) {
        std::cerr << "autoplay: " << error.what() << '\n';
        return 3;
    }
}
