// Heirlooms and daily missions, as the platform services call them. Until they are in the game no box is
// drawn and no mission is claimable.
#include "services/links/links.h"

namespace services::links {

SERVICES_UNTIL_LANDED void HeirloomAdBoxDraw() {}
SERVICES_UNTIL_LANDED void HeirloomLotteryRefresh() {}
SERVICES_UNTIL_LANDED void DailyMissionDoubleReward() {}

}  // namespace services::links
