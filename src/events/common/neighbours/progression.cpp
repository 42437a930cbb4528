// Achievements and daily missions as the life events see them.
#include "core/game/game_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "events/common/events_context.h"
#include "events/common/neighbours.h"
#include "progression/achievement/achievement_ctrl.h"

namespace events::neighbours {

void Achievement1008() { progression::AchievementCtrl::Instance().Achievement1008(); }
void Achievement1011(int years) { progression::AchievementCtrl::Instance().Achievement1011(years); }
void Achievement1050() { progression::AchievementCtrl::Instance().Achievement1050(); }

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
