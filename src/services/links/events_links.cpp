// The scenarios, as the platform services call them.
#include "core/game/game_ctrl.h"
#include "events/scenarios/drama_ctrl.h"
#include "events/scenarios/drama_show_main.h"
#include "events/scenarios/hint_for_science_tree_point_drama.h"
#include "services/links/links.h"

namespace services::links {

// False when no scenario object exists, so the age money rule then counts as not ignored.
bool ScenarioIgnoresAgeMoney() {
    const auto* scenario = events::DramaCtrl::instance.get();
    return scenario && scenario->IgnoresAgeMoney();
}

// Does nothing while the picker does not exist.
void ScenarioPickerUpdate() {
    if (auto* picker = events::DramaShow_Main::instance.get()) picker->UpdateUI();
}

void ScenarioTalentPopupAfterShare() {
    auto* life = core::GameCtrl::instance.get();
    if (life && life->hintForScienceTreePoint_drama) life->hintForScienceTreePoint_drama->SetMsgAfterShare();
}

// Reads the points the popup holds now. Without a life or a popup the answer is 0, which a caller
// cannot tell from a popup with 0 points.
double ScenarioTalentPopupPoints() {
    auto* life = core::GameCtrl::instance.get();
    return life && life->hintForScienceTreePoint_drama ? life->hintForScienceTreePoint_drama->curPoint : 0;
}

}  // namespace services::links
