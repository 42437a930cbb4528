// Calls into life events and scenarios: the running scenario's rule flags, the yearly random event and
// the army's record.
#include "core/game/game_ctrl.h"
#include "events/army/army_ctrl.h"
#include "events/scenarios/drama_ctrl.h"
#include "events/yearly_event/daily_event_ctrl.h"
#include "progression/links/links.h"

namespace progression::links {

bool ScenarioIgnoresAchievements() { return events::CurrentRules().tag_ignoreAchievement; }
bool ScenarioIgnoresDailyMissions() { return events::CurrentRules().tag_ignoreDailyMission; }

void ActDailyEventNow() {
    auto* game = core::GameCtrl::instance.get();
    if (game && game->dailyEventCtrl) game->dailyEventCtrl->ActDailyEvent(true);
}

ArmyRecord ArmyFights() {
    auto* game = core::GameCtrl::instance.get();
    if (!game || !game->armyCtrl) return {};
    ArmyRecord record;
    for (const auto* fight : game->armyCtrl->FinishedFights()) {
        ++record.fights;
        if (!fight->tag_win) record.anyLost = true;
    }
    return record;
}

}  // namespace progression::links
