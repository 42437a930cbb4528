// Calls into the hubs of the life and the menu. Until their bodies arrive the hero, the run state and the
// flags are the runtime's own copies of those records, no life is running, and no message is shown.
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "engine/runtime.h"
#include "progression/links/links.h"

namespace progression::links {

core::Player& Hero() { return engine::Runtime::Current().Single<core::Player>(); }
core::GameDataController& Run() { return engine::Runtime::Current().Single<core::GameDataController>(); }
core::Global& Flags() { return engine::Runtime::Current().Single<core::Global>(); }
bool LifeRunning() { return false; }
double TotalAssets() { return Hero().money; }
void ChangeReputation(int change) { Hero().reputation += change; }
void AddFreeRooms(int count) { Hero().item_MaxCount += count; }
void IncreaseRollFereRate(float rate) { Hero().rollNullFereRate = Hero().rollNullFereRate - rate / 100; }
void ShowAchievementHint(int) {}
void RecordAchievement(int) {}
void AnnounceTierReached(const std::string&) {}
void ShowHeirloomHint(HeirloomEntity&, const std::string&) {}
void KeepAgeNextYear() {}
bool HeirloomTrialPending() { return false; }
void RefreshDailyMissionWidget() {}

}  // namespace progression::links
