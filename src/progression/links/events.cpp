// Calls into life events and scenarios. Until they arrive no life is a scenario and no army fights.
#include "progression/links/links.h"

namespace progression::links {

bool ScenarioIgnoresAchievements() { return false; }
bool ScenarioIgnoresDailyMissions() { return false; }
void ActDailyEventNow() {}
ArmyRecord ArmyFights() { return {}; }

}  // namespace progression::links
