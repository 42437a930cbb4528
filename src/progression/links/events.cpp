// Calls into life events and scenarios.
#include <algorithm>

#include "core/game/game_ctrl.h"
#include "events/army/army_ctrl.h"
#include "events/scenarios/drama_ctrl.h"
#include "events/yearly_event/daily_event_ctrl.h"
#include "progression/links/links.h"

namespace progression::links {

bool ScenarioIgnoresAchievements() { return events::CurrentRules().tag_ignoreAchievement; }
bool ScenarioIgnoresDailyMissions() { return events::CurrentRules().tag_ignoreDailyMission; }

void ActDailyEventNow() {
    core::GameCtrl* hub = core::GameCtrl::instance.get();
    if (hub && hub->dailyEventCtrl) hub->dailyEventCtrl->ActDailyEvent(true);
}

ArmyRecord ArmyFights() {
    core::GameCtrl* hub = core::GameCtrl::instance.get();
    if (!hub || !hub->armyCtrl) return {};
    const auto fights = hub->armyCtrl->FinishedFights();
    return {.fights = static_cast<int>(fights.size()),
            .anyLost = std::ranges::any_of(fights, [](const auto* fight) { return !fight->tag_win; })};
}

}  // namespace progression::links
