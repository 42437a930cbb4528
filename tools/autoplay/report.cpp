/*
 * Gathers the figures of the running life from the game's shared objects and turns them into one
 * line of text. ReadLifeFigures asks the hero, the hub, the run's data and the saved profile, and
 * FormatFigures works from the filled struct alone. The hub and the army controller may be absent,
 * and the figures they supply then stay at their defaults.
 */
#include "autoplay/report.h"

#include <cstdio>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "events/army/army_ctrl.h"
#include "events/army/army_fight.h"
#include "events/scenarios/drama_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "online/ranklist/drama_ranklist_ctrl.h"
#include "progression/talent/talent_show.h"

namespace autoplay {
namespace {

/// Where the game opens its stages; the same figures as its own gates.
constexpr double kBusinessAssets = 1e8;
constexpr double kBankAndArmyAssets = 1e9;

// Without an army controller the sum is 0, the same as for a life with no finished fights.
double ArmyReturns() {
    double total = 0;
    if (auto* army = events::ArmyCtrl::instance.get())
        for (const auto* fight : army->FinishedFights()) total += fight->fightAsset;
    return total;
}

}  // namespace

LifeFigures ReadLifeFigures() {
    LifeFigures figures;
    auto& hero = core::Player::Instance();
    figures.peakAssets = hero.totalMoneyMax;
    // Both stages are judged by the peak, not by the present cash: a life that once reached 2e8
    // and lost it again still counts as business, but not as bankAndArmy, which needs 1e9.
    figures.business = figures.peakAssets >= kBusinessAssets;
    figures.bankAndArmy = figures.peakAssets >= kBankAndArmyAssets;
    if (auto* hub = core::GameCtrl::instance.get()) figures.ranked = hub->RankedLife();
    auto& run = core::GameDataController::Instance();
    figures.scenario = static_cast<int>(run.drama_season);
    // Outside a scenario seasonScore stays 0 and overLimit stays false.
    if (run.drama_season != core::Drama_Season::None) {
        figures.seasonScore = online::ScenarioScore(run.drama_season);
        if (auto* hub = core::GameCtrl::instance.get(); hub && hub->dramaCtrl)
            figures.overLimit = hub->dramaCtrl->dramaSeason_S4.tag_resultPriceOverLimit;
    }
    figures.rankedTier = static_cast<int>(PlayerPrfsTools::PlayData().m_CurQualifyingMsg.bigLv);
    figures.talentLevels = progression::TalentShow::GetTalentAllLv();
    figures.heirloomsOpen = figures.talentLevels >= run.heirloomUnlockLv;
    figures.rankedOpen = figures.talentLevels >= run.qualifyUnlockLv;
    figures.trade = hero.shopSeal;
    figures.industries = hero.industrySeal;
    figures.mines = hero.salinaSeal;
    figures.bank = hero.bankSeal;
    figures.army = ArmyReturns();
    return figures;
}

std::string FormatFigures(const LifeFigures& f) {
    // A result longer than 511 characters is cut there, not written past the buffer; %.0f prints
    // every digit, so very large sums make the line long.
    char line[512];
    std::snprintf(line, sizeof line,
                  "peak %.0f business %d bank_army %d ranked %d scenario %d season_score %.0f over_limit %d tier %d "
                  "talents %d heirlooms_open %d ranked_open %d "
                  "trade %.0f industries %.0f mines %.0f bank %.0f army %.0f",
                  f.peakAssets, f.business, f.bankAndArmy, f.ranked, f.scenario, f.seasonScore, f.overLimit,
                  f.rankedTier, f.talentLevels, f.heirloomsOpen, f.rankedOpen, f.trade, f.industries, f.mines, f.bank,
                  f.army);
    return line;
}

}  // namespace autoplay
