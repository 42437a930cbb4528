// Achievements and daily missions as the life events see them.
#include "core/messages/game_hint_ctrl.h"
#include "events/common/neighbours.h"
#include "progression/achievement/achievement_ctrl.h"
#include "progression/achievement/achievement_data.h"
#include "progression/achievement/achievement_show.h"
#include "progression/mission/daily_mission_state.h"

namespace events::neighbours {

void Achievement1008() { progression::AchievementCtrl::Instance().Achievement1008(); }
void Achievement1011(int years) { progression::AchievementCtrl::Instance().Achievement1011(years); }
void Achievement1050() { progression::AchievementCtrl::Instance().Achievement1050(); }

std::optional<double> AchievementValue(int id) {
    if (const auto* row = progression::AchievementDataDBModel::Instance().GetOriData(id)) return row->value;
    return std::nullopt;
}

// The challenge's full win shows its badge at once, outside the year's message chain.
void ShowAchievement(int id) {
    auto hints = core::GameHintCtrl::instance;
    if (hints && hints->achievementHint) hints->achievementHint->ShowMsg(id);
}

void DailyMission(int id) { progression::DailyMissionState::Instance().DailyMissionExecute(id, 0, false); }

}  // namespace events::neighbours
