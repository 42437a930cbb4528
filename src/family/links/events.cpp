// The family's calls into life events and scenarios: the running scenario's rules and tasks, the yearly
// random event, the poetry contest, the army's record and areas, and the salt mines that banquet
// rewards reopen, grant or work.
#include <string>

#include "core/game/game_ctrl.h"
#include "events/army/army_ctrl.h"
#include "events/army/army_fight.h"
#include "events/army/army_tables.h"
#include "events/poetry/poetry_ctrl.h"
#include "events/salt_mines/bbc_salina_ctrl.h"
#include "events/scenarios/drama_ctrl.h"
#include "events/scenarios/s1_task_data.h"
#include "events/yearly_event/daily_event_ctrl.h"
#include "family/life.h"
#include "family/links/links.h"

namespace family::links {

namespace {

// Null while no scenario controller exists, so callers check it before reading season data.
events::DramaCtrl* Drama() { return events::DramaCtrl::instance.get(); }

// Null when the game hub is missing or holds no mine controller. The three mine calls below then
// give their empty result.
events::BBC_SalinaCtrl* Mines() {
    auto* hub = core::GameCtrl::instance.get();
    return hub ? hub->bbc_salinaCtrl : nullptr;
}

/// One mine of `candidates`, drawn uniformly; null when there is none.
events::BBC_Salina* DrawMine(const std::vector<events::BBC_Salina*>& candidates) {
    // Checked before drawing because the result is used directly as an index. With three
    // candidates the draw must give 0, 1 or 2.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(life::Draw(0, static_cast<int>(candidates.size())))];
}

}  // namespace

// Builds a new snapshot on each call, so a caller that keeps the result does not see later rule
// changes. The flags come from the current rules, the id lists and the event rate from the
// scenario controller.
ScenarioRules Scenario() {
    const auto& flags = events::CurrentRules();
    ScenarioRules rules;
    rules.s1_banFere = flags.tag_s1_banFere;
    rules.s4_banFere = flags.tag_s4_banFere;
    // Without a controller the id lists stay empty and the rate stays 0, while the flags are still
    // copied.
    if (const auto* drama = Drama()) {
        rules.s1_banFereIds = drama->dramaSeason_S1.arrInt_banFere;
        rules.s4_banFereIds = drama->dramaSeason_S4.arrInt_banFere;
        rules.s2_rateMeetDailyEvent = drama->dramaSeason_S2.rate_meetDailyEventOccationally;
    }
    rules.s2_banPartOfFamily = flags.tag_s2_banPartOfFamily;
    rules.s1_loveHasLeastRate = flags.tag_s1_loveHasLeastRate;
    rules.s3_banMood = flags.tag_s3_banMood;
    rules.s4_banMood = flags.tag_s4_banMood;
    rules.s1_banBanquet = flags.tag_s1_banBanquet;
    rules.s2_banBanquet = flags.tag_s2_banBanquet;
    rules.s3_banEnterment = flags.tag_s3_banEnterment;
    rules.s4_banEnterment = flags.tag_s4_banEnterment;
    rules.s1_banBet = flags.tag_s1_banBet;
    rules.ignoreEntertainTip = flags.tag_ignoreEntertainTip;
    rules.s2_meetDailyEventOccasionally = flags.tag_s2_meetDailyEventOccasionally;
    return rules;
}

void S1ActSkill(int task) {
    auto* drama = Drama();
    if (!drama) return;
    // The number is turned into a task name, so 7 is looked up as "task7". A result of None is
    // dropped here and never reaches ActSkill.
    const auto named = events::ParseTask("task" + std::to_string(task));
    if (named != events::DramaSeason_S1_Task::None) drama->dramaSeason_S1.ActSkill(named);
}

void ActDailyEvent(bool forced) {
    auto* hub = core::GameCtrl::instance.get();
    if (hub && hub->dailyEventCtrl) hub->dailyEventCtrl->ActDailyEvent(forced);
}

int PoetryFinishedGrades() {
    const auto* poetry = events::PoetryCtrl::instance.get();
    return poetry ? poetry->FinishedGrades() : 0;
}

std::vector<double> ArmyWonFightAssets() {
    std::vector<double> assets;
    const auto* army = events::ArmyCtrl::instance.get();
    if (!army) return assets;
    // Null records and lost fights are skipped, and the remaining assets keep the order of the
    // record.
    for (const auto* fight : army->FinishedFights())
        if (fight && fight->tag_win) assets.push_back(fight->fightAsset);
    return assets;
}

void ArmyRaiseAreas() {
    auto* army = events::ArmyCtrl::instance.get();
    const auto& grades = events::EnemyAssetDataDBModel::Instance().GetList();
    // back() and front() below are undefined on an empty list, so both lists are checked first.
    if (!army || army->listAreas.empty() || grades.empty()) return;
    // One floor serves all areas: the last row's areaPoint times the first area's coefficient.
    // With 500 and 1.5 the floor is 750, so an area at 600 rises to 750 and one at 900 is left
    // alone.
    const double least = grades.back().areaPoint * army->listAreas.front()->enemyData.coefficienct;
    for (auto& area : army->listAreas) {
        // Areas already at the floor are neither changed nor redrawn, so a second call straight
        // after the first does nothing.
        if (area->enemyData.asset >= least) continue;
        area->enemyData.asset = least;
        area->UpdateUI();
    }
}

// Only mines that are both owned and closed enter the draw.
std::string ReopenSealedMine() {
    auto* mines = Mines();
    if (!mines) return {};
    std::vector<events::BBC_Salina*> sealed;
    for (auto* mine : mines->GetList())
        if (mine->GetIfhasBuy() && mine->GetData().m_state == events::SalinaStats::close) sealed.push_back(mine);
    auto* mine = DrawMine(sealed);
    // An empty name covers both cases, no sealed mine to draw and a drawn mine whose skill reports
    // failure, so the caller cannot tell them apart.
    if (!mine || !mine->BanquetSkill_3003()) return {};
    return mine->GetData().name;
}

std::string GrantFreeMine() {
    auto* mines = Mines();
    if (!mines) return {};
    std::vector<events::BBC_Salina*> free;
    for (auto* mine : mines->GetList())
        if (!mine->GetIfhasBuy()) free.push_back(mine);
    auto* mine = DrawMine(free);
    if (!mine) return {};
    // The grant goes through the mine controller with the drawn mine as argument, whereas
    // reopening is called on the mine itself.
    mines->BanquetSkill_4004(*mine);
    return mine->GetData().name;
}

// The return value says whether a working mine was found, not whether anything was earned: with 0
// extractions and one working mine it is true and the total is 0.
bool YieldWorkingMines(int extractions, double& total) {
    // Cleared before the first return, so a caller's old value never survives a false result.
    total = 0;
    auto* mines = Mines();
    if (!mines) return false;
    bool anyWorking = false;
    for (auto* mine : mines->GetList()) {
        if (!mine->GetIfhasBuy() || mine->GetData().m_state != events::SalinaStats::normal) continue;
        anyWorking = true;
        // Called once per mine and ahead of its Income calls, not once per extraction.
        mine->BanquetSkill_5004();
        // Two working mines and three extractions make six Income calls, all added to the one
        // total.
        for (int i = 0; i < extractions; ++i) total += mine->Income(mines->GetSalinaPrice());
        mine->UpdateUI();
    }
    return anyWorking;
}

}  // namespace family::links
