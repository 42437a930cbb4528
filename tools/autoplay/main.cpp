// autoplay --lives N --seed S --policy careful|random
//
// Plays whole lives of the real game from a fresh data folder, with no window, on a stepped clock, only
// by input that a player could give. A line is printed per life; the run ends with "lives N failures F"
// and exits non-zero when anything failed: a failure the runtime caught, a placeholder or a non-number
// on screen, or a state with no way on. Lives that the disk would not take are marked "unsaved", and a
// run that ends with lives unsaved says so and exits with 4.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "autoplay/life_choice.h"
#include "autoplay/life_loop.h"
#include "autoplay/policy.h"
#include "autoplay/report.h"
#include "autoplay/session.h"
#include "engine/ports/store_keeping.h"

namespace {

constexpr const char* kUsage =
    "usage: autoplay --lives N --seed S --policy careful|random [--new-player] [--report] [--data-dir DIR]\n"
    "                [--season 1-4]\n"
    "  --new-player    start with no save at all, not as a named player past the tutorial\n"
    "  --report        add to each life's line its peak assets, the stages it opened and its income by source\n"
    "  --data-dir DIR  play in DIR and keep it: a later run goes on from the save it holds\n"
    "  --season K      once the scenarios open, the careful player waits for the day of scenario K for its\n"
    "                  scenario lives\n";

struct Options {
    int lives = 1;
    std::uint64_t seed = 1;
    std::string policy = "careful";
    bool newPlayer = false;
    bool report = false;
    std::filesystem::path dataDir;
    int season = 0;
};

constexpr int kSeasons = 4;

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
        if (arg == "--report") {
            options.report = true;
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
        } else if (arg == "--season") {
            if (!ParseNumber(value, options.season) || options.season < 1 || options.season > kSeasons)
                return std::nullopt;
        } else if (arg == "--policy") {
            options.policy = value;
            if (options.policy != "careful" && options.policy != "random") return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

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
            const autoplay::Life life = autoplay::PlayLife(m_session, m_hands, *m_policy, MostInputs());
            if (!life.failure.empty()) {
                ++failures;
                std::printf("life %d failed: %s\n  seed %llu policy %s, last inputs:\n%s", number, life.failure.c_str(),
                            static_cast<unsigned long long>(m_options.seed), m_options.policy.c_str(),
                            m_hands.Last().c_str());
                // The player closes the game and opens it again on the same data.
                Restart(60);
            } else {
                std::printf("life %d years %d assets %.0f score %.0f inputs %zu %s", number, life.years, life.assets,
                            life.score, life.inputs, life.how.c_str());
                if (m_options.report) std::printf(" %s", autoplay::FormatFigures(life.figures).c_str());
                NoteSaved();
                std::printf("\n");
            }
            std::fflush(stdout);
            // Read while the menu is up: a restarted game has not loaded its tables yet.
            const auto awaited = m_options.season && m_policy->ScenarioNext() && autoplay::ScenariosOpen()
                                     ? autoplay::OfferedDays(static_cast<core::Drama_Season>(m_options.season))
                                     : std::vector<Time_Day>{};
            // Some days pass between some lives, as they would for a player.
            if (m_options.policy == "careful" && number % 2 == 0) Restart(26 * 3600.0);
            if (!awaited.empty()) autoplay::AwaitDay(m_session, awaited);
        }
        std::printf("lives %d failures %d\n", m_options.lives, failures);
        const int unsaved = m_lostLives + (Prefs().Flush() ? 0 : m_unsavedLives);
        if (unsaved > 0) std::printf("unsaved: the disk did not take %d lives\n", unsaved);
        if (failures != 0) return 1;
        return unsaved > 0 ? kUnsaved : 0;
    }

private:
    static constexpr int kUnsaved = 4;

    engine::StoreKeeping& Prefs() { return *engine::StoreKeeping::Of(*m_session.Runtime().GetPorts().prefs); }

    /// Closes the game and opens it again. What the disk did not take by then goes with the closed game,
    /// so the lives held in memory only are lost for good, whatever a later life writes.
    void Restart(double away) {
        if (!Prefs().Flush()) m_lostLives += m_unsavedLives;
        m_unsavedLives = 0;
        m_session.Restart(away);
    }

    /// Marks the life just printed when its save is still held in memory only.
    void NoteSaved() {
        if (Prefs().Unsaved() == 0) {
            m_unsavedLives = 0;
            return;
        }
        ++m_unsavedLives;
        std::printf(" unsaved");
    }

    /// Inputs a life may take: some times more than the longest seen. A random life takes 2,000 to 7,000,
    /// most of them in panels before a year passes; a careful one in a late life works a house, a
    /// family, salt mines, the bank and the army as well as trade and industries.
    std::size_t MostInputs() const { return m_options.policy == "careful" ? 6000 : 30000; }

    Options m_options;
    autoplay::Session m_session;
    autoplay::Hands m_hands;
    std::unique_ptr<autoplay::Policy> m_policy;
    int m_unsavedLives = 0;
    /// Lives whose save was held in memory when the game was closed.
    int m_lostLives = 0;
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
