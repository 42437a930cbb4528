// Calls into the economy. Until it arrives a life has no land, no industry and no house to refresh.
#include "progression/links/links.h"

namespace progression::links {

void UpdateLandUI() {}
bool IndustryShown(std::int32_t) { return true; }
int IndustryBuildingCount() { return 0; }
bool UpgradeRandomOpenIndustry() { return false; }
void SetHeirloom4009Enabled(bool) {}
bool IndustryNeedsVideoButtonReveal() { return false; }
void ShowCurHouse() {}

}  // namespace progression::links
