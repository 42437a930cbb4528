// The family's calls into the idle port, the platform services, the ranked mode and the tutorial.
#include "core/game/game_ctrl.h"
#include "family/dating/date_ctrl.h"
#include "family/links/links.h"

namespace family::links {

void HookRefreshRewardRows() {}
void ShowRefreshFereOffer(DateCtrl& /*dating*/) {}
void StartQualifyGuide() {}
void GuidCheckContinue() {
    if (auto* hub = core::GameCtrl::instance.get()) hub->ContinueTutorial();
}
void GuidClose() {}

}  // namespace family::links
