// Achievements and daily missions as the life events see them. Until progression is part of the game,
// nothing is counted.
#include "events/common/neighbours.h"

namespace events::neighbours {

void Achievement1008() {}
void Achievement1011(int) {}
void Achievement1050() {}
std::optional<double> AchievementValue(int) { return std::nullopt; }
void ShowAchievement(int) {}
void DailyMission(int) {}

}  // namespace events::neighbours
