// The family's calls into life events and scenarios. Until they are in the life no scenario rule holds,
// no yearly event comes, no poem was answered and no army fought.
#include "family/links/links.h"

namespace family::links {

ScenarioRules Scenario() { return {}; }
void S1ActSkill(int /*task*/) {}
void ActDailyEvent(bool /*forced*/) {}
int PoetryFinishedGrades() { return 0; }
std::vector<double> ArmyWonFightAssets() { return {}; }
void ArmyRaiseAreas() {}
std::string ReopenSealedMine() { return {}; }
std::string GrantFreeMine() { return {}; }
bool YieldWorkingMines(int /*extractions*/, double& total) {
    total = 0;
    return false;
}

}  // namespace family::links
