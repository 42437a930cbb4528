// The scenarios, as the platform services call them. Until they are in the game no scenario is played.
#include "services/links/links.h"

namespace services::links {

SERVICES_UNTIL_LANDED bool ScenarioIgnoresAgeMoney() { return false; }
SERVICES_UNTIL_LANDED void ScenarioPickerUpdate() {}
SERVICES_UNTIL_LANDED void ScenarioTalentPopupAfterShare() {}

}  // namespace services::links
