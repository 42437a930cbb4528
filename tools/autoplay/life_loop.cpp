/*
 * Drives one life in a single loop. Each pass first looks for caught failures and bad text, then
 * compares a fresh look at the game with two flags, started and ended, and only then lets the
 * policy act and game time pass. The flags turn once each, so the figures of a life are taken at
 * one moment, while the loop goes on through the end screen until the menu is usable again.
 */
#include "autoplay/life_loop.h"

#include "core/ending/game_over_ui_controller.h"
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/menu/menu_usable.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "core/scenes/game_scene.h"
#include "engine/scene.h"
#include "foundation/save/player_prfs_tools.h"

namespace autoplay {
namespace {

/// Steps with no input before the game counts as stuck.
constexpr int kMostIdle = 240;
/// How many of the nodes a player could press a stuck life's report names.
constexpr std::size_t kNamedWhenStuck = 40;

/// The year and what a player could press, so that a life that never ends can be told from a slow one.
std::string WhereStuck(engine::Runtime& runtime) {
    std::string where = "; year " + std::to_string(core::GameDataController::Instance().year) + ", could press:";
    const auto reach = Collect(runtime);
    for (std::size_t i = 0; i < reach.taps.size() && i < kNamedWhenStuck; ++i) where += " " + reach.taps[i]->Path();
    if (reach.taps.size() > kNamedWhenStuck) where += " …";
    return where;
}

}  // namespace

Sight Look() {
    Sight sight;
    auto* game = core::GameCtrl::instance.get();
    auto& runtime = engine::Runtime::Current();
    // The single is asked for before its instance is used, so a look is possible before a life has
    // set one up.
    if (game && runtime.HasSingle<core::Global>() && core::Global::Instance().isGameStart) sight.inLife = true;
    if (game) {
        if (auto* scene = dynamic_cast<core::GameScene*>(runtime.Scenes().Current()))
            sight.endScreen = scene->gameOver.IsShown();
    }
    sight.menuReady = core::MenuIsUsable(runtime);
    return sight;
}

Life PlayLife(Session& session, Hands& hands, Policy& policy, std::size_t mostInputs) {
    Life life;
    bool started = false, ended = false;
    double pointsBefore = 0;
    int idle = 0;
    const std::size_t firstInput = hands.Count();
    for (;;) {
        auto& runtime = session.Runtime();
        if (!runtime.Failures().empty()) {
            life.failure = "caught: " + runtime.Failures().front().what;
            // Cleared so that the next call, which makes this check first, does not report the
            // same failure again.
            runtime.ClearFailures();
            return life;
        }
        if (auto bad = BadText(runtime, hands.TypedBraces())) {
            life.failure = *bad;
            return life;
        }
        if (runtime.IsQuitting()) session.Restart(5);
        const Sight sight = Look();
        if (!started && sight.inLife) {
            started = true;
            // Read as the life begins: points spent on the menu before it do not lower its score.
            pointsBefore = PlayerPrfsTools::PlayData().talentPoint;
            policy.LifeStarted();
        }
        if (started && !ended && (sight.endScreen || !sight.inLife)) {
            ended = true;
            life.years = core::GameDataController::Instance().year;
            life.assets = core::Player::Instance().gameOverMoney;
            life.figures = ReadLifeFigures();
            // A life that is gone with no end screen in sight was left; otherwise the default
            // "retired" stands.
            if (!sight.endScreen) life.how = "left";
        }
        // Taken again on each pass once the end screen is gone, so the score includes points added
        // up to the moment the menu is ready.
        if (ended && (sight.menuReady || !sight.endScreen)) {
            life.score = PlayerPrfsTools::PlayData().talentPoint - pointsBefore;
            life.inputs = hands.Count() - firstInput;
            if (sight.menuReady) return life;
        }
        // Checked after the return above, so a life that reaches the menu on this pass still
        // counts as ended, even over the bound. Inputs given before the life started count too.
        if (hands.Count() - firstInput > mostInputs) {
            const std::string most = std::to_string(mostInputs);
            life.failure = started ? "the life did not end within " + most + " inputs"
                                   : "no life started within " + most + " inputs";
            life.failure += WhereStuck(runtime);
            return life;
        }
        if (policy.Step(hands)) {
            idle = 0;
            hands.Wait(0.1);
        } else if (++idle > kMostIdle) {
            // Each idle pass waits a quarter of a second: 240 of them make the 60 s named here.
            // One step that acts sets the count back to zero.
            life.failure = "no way on: nothing to press for " + std::to_string(kMostIdle / 4) + " s";
            return life;
        } else {
            hands.Wait(0.25);
        }
    }
}

}  // namespace autoplay
