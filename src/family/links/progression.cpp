// The family's calls into progression: heirlooms that act on partners, the spouse-count achievement,
// the sign-in calendar that frees partners and daily missions.
#include "core/menu/main_ctrl.h"
#include "core/run/game_data_controller.h"
#include "family/links/links.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/achievement/achievement_ctrl.h"
#include "progression/heirloom/guid_heirloom.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/mission/daily_mission_state.h"
#include "progression/signin/signin_rules.h"
#include "progression/signin/signin_show.h"

namespace family::links {

namespace {

constexpr int kHarmonyHeirloom = 4007;

// Returned by reference so that the calls below act on the controller's own skill object and not
// on a copy.
progression::HeirloomSkill& Heirlooms() { return progression::HeirloomCtrl::Instance().heirloomSkill; }

}  // namespace

bool HeirloomActImd(int heirloomId) { return Heirlooms().ActEquipImdSkill(heirloomId); }
// The id is fixed here, so callers can trigger this one heirloom without knowing its number.
void HeirloomActHarmony() { Heirlooms().ActEquipNotImdSkill_independently(kHarmonyHeirloom); }
void HeirloomOnlyShowHint(int heirloomId) { Heirlooms().OnlyShowHint(heirloomId); }
// The lookup gives a pointer, and only whether it is null matters here.
bool HeirloomEquipped(int heirloomId) { return progression::HeirloomCtrl::Instance().Equipped(heirloomId) != nullptr; }
void Achievement1002() { progression::AchievementCtrl::Instance().Achievement1002(); }

// Only the presence of the id in the calendar's table counts; the entry stored under it is not
// read.
bool SignInRewardsFere(int fereId) {
    const auto& partners = core::GameDataController::Instance().dicSignIn7Fere;
    return partners.find(fereId) != partners.end();
}

// Answered from the player's saved play data, while SignInRewardsFere reads the game data. A
// partner can therefore be on the calendar and still not be unlocked.
bool SignInFereUnlocked(int fereId) {
    return progression::SignInRules::CheckFereUnlock(PlayerPrfsTools::PlayData(), fereId);
}

void SignInRefreshRewards() {
    auto* menu = core::MainCtrl::instance.get();
    auto* calendar = menu ? menu->signInRewardShow_7 : nullptr;
    // Does nothing when there is no menu, no calendar or no rows in it yet, so it can be called
    // whatever screen is open.
    if (calendar && calendar->HasRows()) calendar->UpdateUI_RewardContent();
}

void DailyMissionExecute(int id, double value, bool isSetValue) {
    progression::DailyMissionState::Instance().DailyMissionExecute(id, value, isSetValue);
}

void StartHeirloomGuide() {
    auto* menu = core::MainCtrl::instance.get();
    // Without the menu or its guide object the request is dropped, not kept for later.
    if (menu && menu->guid_Heirloom_Before) menu->guid_Heirloom_Before->ActGuid();
}

}  // namespace family::links
