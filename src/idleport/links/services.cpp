// Calls into the video service's panels of the port. Until they arrive the boost button opens nothing,
// the wheel's button stays in and no video can triple the offline income; the boost left is still
// written the way the offer writes it. The tutorial's boost step, which the offer's free button takes,
// is taken by the boost button itself, or the player would stay under the tutorial's dimming.
#include <fmt/format.h>

#include <algorithm>

#include "engine/numbers.h"
#include "idleport/links/links.h"
#include "idleport/screen/guid_hook.h"

namespace idleport::links {

namespace {
constexpr float kBoostMaxTime = 28800;
}

void ShowBoostOffer(HookUICtrl&) { Guid_Hook::CheckContinueIfAny(); }
void UpdateBoostOffer() {}
void AnimateBoostOffer(float) {}

std::string BoostTimeText(float seconds) {
    const std::int32_t s = std::max(0, engine::TruncToInt(seconds));
    return fmt::format("{:02}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
}

float BoostMaxTime() { return kBoostMaxTime; }
engine::Node* BoostTutorialButton() { return nullptr; }
void ShowWheelButton(bool) {}
void UpdateWheelCounter() {}
void OpenIncomeOffer(double, std::int32_t) {}
void AskDoubleOfflineVideo() {}
bool OpenTripledOfflinePopup(double) { return false; }

}  // namespace idleport::links
