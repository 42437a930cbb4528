// The scenario result screen, rank lists and videos as the life events see them. Until the result
// screen and the rank lists are part of the game, nothing opens.
#include "events/common/neighbours.h"
#include "services/ads/ad_manager.h"

namespace events::neighbours {

void ShowScenarioResult(bool) {}
void ShowScenarioRanklist(Drama_Season) {}

void ShowPlayVideo() {
    if (auto* ads = services::ADManager::Get()) ads->ShowAddPlayTime_Drama();
}

void ShowDoubleTalentVideo() {
    if (auto* ads = services::ADManager::Get()) ads->ShowAdOnDoubleScienceTree_Drama();
}

}  // namespace events::neighbours
