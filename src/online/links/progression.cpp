// Calls into progression: heirloom grants, the king-tier achievement and the talents' summed level. Until
// progression arrives nothing is granted and the talents have no level.
#include "online/links/links.h"

namespace online::links {

std::optional<HeirloomShown> GrantRandomHeirloom(HeirloomQuality, bool) { return std::nullopt; }
std::optional<HeirloomShown> GrantHeirloom(int, bool) { return std::nullopt; }
void ShowAchievement1014() {}
int TalentAllLevel() { return 0; }

}  // namespace online::links
