// Heirlooms and daily missions, as the platform services call them. The menu's lottery panel and its
// mission panel are not in the game yet: the box is drawn and granted by the registry itself, and no
// mission is claimable.
#include "progression/heirloom/heirloom_ctrl.h"
#include "services/links/links.h"

namespace services::links {

void HeirloomAdBoxDraw() {
    auto& registry = progression::HeirloomCtrl::Instance();
    auto* pool = registry.RollBox(0);
    if (!pool) return;
    if (const auto* row = progression::HeirloomCtrl::DrawFromPool(*pool)) registry.AddHeirloomEntity(*row, true);
}

SERVICES_UNTIL_LANDED void HeirloomLotteryRefresh() {}
SERVICES_UNTIL_LANDED void DailyMissionDoubleReward() {}

}  // namespace services::links
