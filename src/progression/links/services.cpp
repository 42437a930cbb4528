// Calls into the platform services: the rewarded videos of the heirloom box and the daily missions.
#include "progression/links/links.h"
#include "services/ads/ad_manager.h"

namespace progression::links {

void ShowHeirloomBoxVideo() {
    if (auto* ads = services::ADManager::Get()) ads->RollHeirloomADBox();
}

void ShowDailyMissionDoubleVideo() {
    if (auto* ads = services::ADManager::Get()) ads->ShowAdOnDailyMissionDoubleIncome();
}

}  // namespace progression::links
