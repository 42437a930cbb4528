// Heirlooms, achievements, daily missions and talents, as the economy calls them. Until they are in the
// game no heirloom is equipped and no mission is running.
#include "economy/links/links.h"

namespace economy::links {

ECONOMY_UNTIL_LANDED bool HeirloomAct(int) { return false; }
ECONOMY_UNTIL_LANDED bool HeirloomEquipped(int) { return false; }
ECONOMY_UNTIL_LANDED void Achievement1001() {}
ECONOMY_UNTIL_LANDED void Achievement1004() {}
ECONOMY_UNTIL_LANDED void Achievement1009(int) {}
ECONOMY_UNTIL_LANDED void Achievement1010(int) {}
ECONOMY_UNTIL_LANDED double AchievementValue(int) { return 0; }
ECONOMY_UNTIL_LANDED int DailyMissionGoodsId() { return 0; }
ECONOMY_UNTIL_LANDED int DailyMissionIndustryId() { return 0; }
ECONOMY_UNTIL_LANDED int DailyMissionId() { return 1001; }
ECONOMY_UNTIL_LANDED int DailyMissionIdOfIndustry(int) { return 1001; }
ECONOMY_UNTIL_LANDED void DailyMissionExecute(int, double, bool) {}
ECONOMY_UNTIL_LANDED void DailyMissionJudgeAchievement(int, double, bool) {}
ECONOMY_UNTIL_LANDED void TalentRedPoint() {}

}  // namespace economy::links
