/*
 * Small helpers shared by the economy's controllers; those that go through the hints or the hub do
 * nothing when there is none.
 */
#include "economy/common/economy_context.h"

#include "core/game/game_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/global.h"
#include "engine/node.h"
#include "foundation/save/player_prfs_tools.h"

namespace economy {

std::string Digits(long long value) { return std::to_string(value); }

void ShowError(const std::string& text) {
    if (auto* hints = Hints()) hints->ShowError(text);
}

void Tint(engine::Node& graphic, bool affordable) {
    const auto& global = core::Global::Instance();
    // This sets two properties and leaves the button tappable, so the action behind it has to
    // check the cash itself.
    graphic.Set("color", affordable ? global.normal_Color : global.disable_Color);
    graphic.Set("affordable", affordable);
}

bool PastFirstLife() { return PlayerPrfsTools::PlayData().allRound != 0; }

void ContinueTutorial() {
    if (auto* hub = Hub()) hub->ContinueTutorial();
}

}  // namespace economy
