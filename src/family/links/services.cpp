// The family's calls into the idle port, the platform services, the ranked mode and the tutorial.
#include "family/dating/date_ctrl.h"
#include "family/links/links.h"

namespace family::links {

void HookRefreshRewardRows() {}
void ShowRefreshFereOffer(DateCtrl& /*dating*/) {}
void StartQualifyGuide() {}
void GuidCheckContinue() {}
void GuidClose() {}

}  // namespace family::links
