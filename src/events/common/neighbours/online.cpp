// The scenario result screen, rank lists and videos as the life events see them. Until those features
// are part of the game, nothing opens.
#include "events/common/neighbours.h"

namespace events::neighbours {

void ShowScenarioResult(bool) {}
void ShowScenarioRanklist(Drama_Season) {}
void ShowPlayVideo() {}
void ShowDoubleTalentVideo() {}

}  // namespace events::neighbours
