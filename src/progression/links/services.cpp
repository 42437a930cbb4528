// Calls into the platform services. Until they arrive no rewarded video can be asked for.
#include "progression/links/links.h"

namespace progression::links {

void ShowHeirloomBoxVideo() {}
void ShowDailyMissionDoubleVideo() {}

}  // namespace progression::links
