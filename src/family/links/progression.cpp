// The family's calls into progression. Until it is in the game no heirloom is equipped, no achievement
// or mission counts and the sign-in calendar grants no partner.
#include "family/links/links.h"

namespace family::links {

bool HeirloomActImd(int /*heirloomId*/) { return false; }
void HeirloomActHarmony() {}
void HeirloomOnlyShowHint(int /*heirloomId*/) {}
bool HeirloomEquipped(int /*heirloomId*/) { return false; }
void Achievement1002() {}
bool SignInRewardsFere(int /*fereId*/) { return false; }
bool SignInFereUnlocked(int /*fereId*/) { return true; }
void SignInRefreshRewards() {}
void DailyMissionExecute(int /*id*/, double /*value*/, bool /*isSetValue*/) {}
void StartHeirloomGuide() {}

}  // namespace family::links
