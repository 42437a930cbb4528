// The idle port, as the platform services call it. Until it is in the game the port has no boost, no
// money and no wheel: a spin stops at once.
#include "services/links/links.h"

namespace services::links {

SERVICES_UNTIL_LANDED void HookAdGetTime(int) {}
SERVICES_UNTIL_LANDED double HookBoostRemaining() { return 0; }
SERVICES_UNTIL_LANDED void HookOfflineDouble() {}
SERVICES_UNTIL_LANDED void HookAddIncome(double) {}
SERVICES_UNTIL_LANDED void HookReward30Income(int) {}
SERVICES_UNTIL_LANDED void HookGuideContinue() {}
SERVICES_UNTIL_LANDED std::optional<std::array<double, 3>> HookCoinTarget() { return std::nullopt; }
SERVICES_UNTIL_LANDED void HookWheelSpin(int, std::function<void()> stopped) {
    if (stopped) stopped();
}

}  // namespace services::links
