// Progression's calls into the features of a life and of the menu that are not hubs: the economy,
// partners and family, life events and scenarios, the ranked mode, the idle port and the platform
// services. Each call is one function here whose body lives in the file of that feature beside this
// header, so that what the progression needs of a neighbour is read in one place.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/save/save_enums.h"

namespace core {
class Player;
class GameDataController;
class Global;
}  // namespace core

namespace progression {
class HeirloomEntity;
}  // namespace progression

namespace progression::links {

// --- The hubs of the life and the menu ---------------------------------------------------------------------
/// The hero, the run state and the process flags of the current runtime.
core::Player& Hero();
core::GameDataController& Run();
core::Global& Flags();
/// A life is running (its hub exists).
bool LifeRunning();
/// The hero's total assets; only asked during a life.
double TotalAssets();
/// Adds to the hero's reputation, with its clamp and checks.
void ChangeReputation(int change);
/// Free warehouse rooms.
void AddFreeRooms(int count);
/// Meeting a partner becomes likelier by `rate` percent of the empty roll.
void IncreaseRollFereRate(float rate);
/// The achievement popup of the life's message chain, once per id while it waits.
void ShowAchievementHint(int id);
/// The achievement joins the list of this life's achievements, once.
void RecordAchievement(int id);
/// A career tier was reached: the menu's message naming it, and the achievement red dot.
void AnnounceTierReached(const std::string& nameKey);
/// An heirloom's skill popup on the life's message chain; `words` replaces its description when set.
void ShowHeirloomHint(HeirloomEntity& heirloom, const std::string& words);
/// The hero will not age at the next year turn, and the next-year button says so.
void KeepAgeNextYear();
/// The heirloom trial's offer is pending: no heirloom acts meanwhile.
bool HeirloomTrialPending();
/// The menu's daily-mission widget draws itself again, when the menu exists.
void RefreshDailyMissionWidget();

// --- Foundation presentation ---------------------------------------------------------------------------------
/// The text of a language key; "" for a key the pack lacks.
std::string LanguageText(const std::string& key);

// --- Economy --------------------------------------------------------------------------------------------
/// The land panel shows the price of the next plot again.
void UpdateLandUI();
/// Whether the industry table offers that industry in lives.
bool IndustryShown(std::int32_t industryId);
/// Plots that hold an industry, built or being built.
int IndustryBuildingCount();
/// Upgrades, without payment, one open industry below its top level, picked with a uniform draw of the
/// rules' generator; false when none is open below its top.
bool UpgradeRandomOpenIndustry();
/// Skill 4009's doubled year: the industry board multiplies next year's positive incomes.
void SetHeirloom4009Enabled(bool enabled);
/// When an industry has just reached the level that introduces its video button, plays the button's
/// reveal, whose own events carry the message chain on; false (nothing played) otherwise.
bool RevealIndustryVideoButton();
/// The house panel shows its limits again.
void ShowCurHouse();

// --- Partners and family ---------------------------------------------------------------------------------
/// Draws a partner from the dating pool into the life's pending partner and sets their good feeling;
/// false when the pool is empty.
bool RollFereWithGoodFeeling(int goodFeeling);
/// The partner drawn by RollFereWithGoodFeeling appears in the dating list, and its empty text follows.
void ShowRolledFere();
/// Harmony mode for the life: every partner set is combined in steps of `combineStep`.
void SetHarmonyMode(int combineStep);
bool HarmonyMode();
/// Turns every partner of the life to harmony and recomputes the spouse sets and their views.
void ConvertAllFereToHarmony();
/// The partner slots and the children panel follow the new house limits.
void RefreshFereAndChildLimits();
/// Whether the life has any child.
bool HasAnyChild();
/// The archive's partner page draws every entry again.
void RefreshFereArchive();
/// A partner as the calendar shows them, drawn for the given sex.
std::string FereName(std::int32_t fereId, Sex sex);
std::string FereHeadIcon(std::int32_t fereId, Sex sex);
/// The partner's before-marriage voice for the given sex: starts or stops it.
void PlayFereVoice(std::int32_t fereId, Sex sex, bool play);

// --- Life events and scenarios ------------------------------------------------------------------------------
/// The running life's scenario turns achievements off (no test, no badge, no career counter).
bool ScenarioIgnoresAchievements();
bool ScenarioIgnoresDailyMissions();
/// An extra yearly random event that skips its usual chance (scenario bans still apply).
void ActDailyEventNow();
/// The army's fights of this life: how many are recorded, and whether any was lost.
struct ArmyRecord {
    int fights = 0;
    bool anyLost = false;
};
ArmyRecord ArmyFights();

// --- Ranked mode -----------------------------------------------------------------------------------------
/// The ranked mode's debug switch that hides it; off in every build.
bool QualifyTestHide();
/// The rivals' board keeps the hero's age at the next year, as the hero does.
void SetRivalsKeepAge();

// --- Platform services -------------------------------------------------------------------------------------
/// Asks for the rewarded video that pays one heirloom box.
void ShowHeirloomBoxVideo();
/// Asks for the rewarded video that doubles a daily-mission award.
void ShowDailyMissionDoubleVideo();

}  // namespace progression::links
