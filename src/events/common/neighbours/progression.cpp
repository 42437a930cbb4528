// Achievements and daily missions as the life events see them. The hub carries what core knows of
// them; the three single-round achievements of the side activities wait for progression.
#include "core/game/game_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "events/common/events_context.h"
#include "events/common/neighbours.h"

namespace events::neighbours {

void Achievement1008() {}
void Achievement1011(int) {}
void Achievement1050() {}

std::optional<double> AchievementValue(int id) {
    const core::GameCtrl* hub = Hub();
    return hub ? hub->AchievementValue(id) : std::nullopt;
}

void ShowAchievement(int id) {
    if (auto* hints = Hints()) {
        hints->ShowAchievementHint(id);
        hints->ShowHintText();
    }
}

void DailyMission(int id) {
    if (core::GameCtrl* hub = Hub()) hub->DailyMissionExecute(id, 0, false);
}

}  // namespace events::neighbours
