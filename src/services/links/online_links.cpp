// The ranked mode and the announcements, as the platform services call them. Until they are in the game
// no ranked or scenario life pays talent points.
#include "services/links/links.h"

namespace services::links {

SERVICES_UNTIL_LANDED double RankedTalentPoints() { return 0; }
SERVICES_UNTIL_LANDED void RankedTalentAfterShare() {}
SERVICES_UNTIL_LANDED double ScenarioRanklistTalentPoints() { return ScenarioTalentPopupPoints(); }
SERVICES_UNTIL_LANDED void RankedResultBeforeShare() {}
SERVICES_UNTIL_LANDED void RankedResultAfterShare() {}
SERVICES_UNTIL_LANDED void SetNetVersion(const std::string&) {}

}  // namespace services::links
