// Heirlooms, achievements, daily missions and talents, as the economy calls them. Until they are in the
// game no heirloom is equipped and no mission is running.
#include "economy/links/links.h"

namespace economy::links {

bool HeirloomAct(int) { return false; }
bool HeirloomEquipped(int) { return false; }
void Achievement1001() {}
void Achievement1004() {}
void Achievement1009(int) {}
void Achievement1010(int) {}
double AchievementValue(int) { return 0; }
int DailyMissionGoodsId() { return 0; }
int DailyMissionIndustryId() { return 0; }
int DailyMissionId() { return 1001; }
int DailyMissionIdOfIndustry(int) { return 1001; }
void DailyMissionExecute(int, double, bool) {}
void DailyMissionJudgeAchievement(int, double, bool) {}
void TalentRedPoint() {}

}  // namespace economy::links
