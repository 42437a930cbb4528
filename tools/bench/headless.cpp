/*
 * Plays lives one after another with one session, one pair of hands and one policy, so what a life
 * leaves behind is still there for the next. The first plan.lives lives give the life time and the
 * memory growth; only then does the hands' timing switch on, and the late lives fill the samples
 * for the percentile. A failed life throws, so a partial run returns no figures.
 */
#include "bench/headless.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "autoplay/life_loop.h"
#include "autoplay/policy.h"
#include "autoplay/screen.h"
#include "autoplay/session.h"
#include "bench/figures.h"

namespace bench {
namespace {

constexpr std::size_t kMostInputs = 4000;
constexpr const char* kNextYear = "btnNextYear";

/// Hands that time the rules of each year turn: the tap on the next-year button alone, with no frame.
class TimingHands final : public autoplay::Hands {
public:
    using Hands::Hands;
    bool timing = false;
    std::vector<double> turnUs;

protected:
    bool GiveTap(engine::Node& node) override {
        if (!timing || node.Name() != kNextYear) return Hands::GiveTap(node);
        const auto start = Clock::now();
        const bool delivered = Runtime().Tap(node);
        turnUs.push_back(MsSince(start) * 1000);
        // The frame runs after the sample is stored, so its cost stays out of turnUs.
        GetSession().Wait(autoplay::Session::kFrame);
        return delivered;
    }
};

}  // namespace

HeadlessFigures PlayHeadless(const HeadlessPlan& plan) {
    autoplay::Session session(plan.seed, true);
    TimingHands hands(session);
    auto policy = autoplay::MakeCareful(plan.seed);
    const auto play = [&](int number) {
        const auto life = autoplay::PlayLife(session, hands, *policy, kMostInputs);
        if (!life.failure.empty())
            throw std::runtime_error("life " + std::to_string(number) + " failed: " + life.failure + "\n" +
                                     hands.Last());
    };
    HeadlessFigures figures;
    std::vector<double> lifeMs;
    double rssBefore = 0;
    for (int number = 1; number <= plan.lives; ++number) {
        const auto start = Clock::now();
        play(number);
        lifeMs.push_back(MsSince(start));
        // Read outside the timed span; with the defaults, the growth covers lives 21 to 200.
        if (number == plan.growthFrom) rssBefore = StatusMb("VmRSS");
    }
    figures.lifeMs = Median(lifeMs);
    const double rssAfter = StatusMb("VmRSS");
    figures.rssGrowthMb = rssAfter - rssBefore;
    std::fprintf(stderr, "bench: resident %.1f MB after life %d, %.1f MB after life %d\n", rssBefore, plan.growthFrom,
                 rssAfter, plan.lives);
    hands.timing = true;
    // Numbers run on from the first lives, 201 to 203 by default, so a failure names its life.
    for (int number = 1; number <= plan.lateLives; ++number) play(plan.lives + number);
    figures.yearTurnP99Us = Percentile(hands.turnUs, 0.99);
    return figures;
}

}  // namespace bench
