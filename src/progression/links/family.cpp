// Calls into partners and family. Until they arrive a life has no dating pool, no spouse sets and no child.
#include "progression/links/links.h"

namespace progression::links {

bool RollFereWithGoodFeeling(int) { return false; }
void ShowRolledFere() {}
void SetHarmonyMode(int) {}
bool HarmonyMode() { return false; }
void ConvertAllFereToHarmony() {}
void RefreshFereAndChildLimits() {}
bool HasAnyChild() { return false; }
void RefreshFereArchive() {}
std::string FereName(std::int32_t fereId, Sex) { return std::to_string(fereId); }
std::string FereHeadIcon(std::int32_t, Sex) { return {}; }
void PlayFereVoice(std::int32_t, Sex, bool) {}

}  // namespace progression::links
