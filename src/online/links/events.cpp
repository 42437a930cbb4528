// Calls into the scenarios. Until they arrive no season has a row or a reward.
#include "online/links/links.h"

namespace online::links {

float S2SumLuckAll() { return 0; }
bool S4EndedOverPriceLimit() { return false; }
std::optional<DramaSeasonTexts> DramaSeasonRow(int) { return std::nullopt; }
std::vector<DramaRewardRow> DramaRewardRows(int) { return {}; }
void ShowDramaTalentPopup(const std::string&) {}

}  // namespace online::links
