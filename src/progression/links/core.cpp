// Calls into the hubs of the life and the menu.
#include "core/game/common_skill.h"
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/sound/sound_type.h"
#include "progression/heirloom/heirloom_entity.h"
#include "progression/links/links.h"
#include "progression/mission/daily_mission_ctrl.h"

namespace progression::links {

core::Player& Hero() { return core::Player::Instance(); }
core::GameDataController& Run() { return core::GameDataController::Instance(); }
core::Global& Flags() { return core::Global::Instance(); }
// A life counts as running for as long as a GameCtrl instance exists.
bool LifeRunning() { return static_cast<bool>(core::GameCtrl::instance); }
double TotalAssets() { return Hero().GetTotalMoney(); }
void ChangeReputation(int change) { Hero().ChangeReputation(change); }
void AddFreeRooms(int count) { core::CommonSkill::Instance().AddRoom(count, 0); }
void IncreaseRollFereRate(float rate) { core::CommonSkill::Instance().IncreseRollFereRate(rate); }

// Without a hint controller the popup is dropped, not kept for later. Recording the achievement is
// a separate call.
void ShowAchievementHint(int id) {
    if (auto hints = core::GameHintCtrl::instance) hints->ShowAchievementHint(id);
}

void RecordAchievement(int id) { Run().RecordAchievement(id); }

// Takes a language key, not finished text: the key is translated and then put into the translated
// sentence. The popup and the red mark depend on different hubs, so either one still happens when
// the other hub is missing.
void AnnounceTierReached(const std::string& nameKey) {
    if (auto hints = core::MainHintCtrl::instance) {
        const std::string text = engine::Format(Util::ToLanguageText("tx_code_OnHookCheckPointAchievement"),
                                                {Util::ToLanguageText(nameKey)});
        hints->ShowMainOtherHint(text, SoundType::PopTab, true, core::HintType_MainOther::Common);
    }
    if (auto menu = core::MainCtrl::instance) menu->CtrlAchieveRed();
}

// Shown only while a hint controller exists; the words are passed on as given.
void ShowHeirloomHint(HeirloomEntity& heirloom, const std::string& words) {
    if (auto hints = core::GameHintCtrl::instance) hints->ShowHeirloomHint(heirloom, words, 0);
}

// Sets the keep-age flag on the running game and switches the age display to match, hiding the
// normal age object and showing the kept one. The flag and the display must change together, or
// the screen would disagree with the state. Outside a life nothing happens.
void KeepAgeNextYear() {
    auto game = core::GameCtrl::instance;
    if (!game) return;
    game->tag_keepAge = true;
    game->objKeepAgeNextyear.SetActive(true);
    game->imgKeepAgeNextyear.SetSprite(game->spKeepYear);
    game->normal_age_Obj.SetActive(false);
    game->keep_age_Obj.SetActive(true);
}

// A missing hint controller counts as no trial pending, so callers need no test of their own.
bool HeirloomTrialPending() {
    auto hints = core::GameHintCtrl::instance;
    return hints && hints->tag_heirloomTaste;
}

// Redraws the widget if there is one; mission progress is not changed here.
void RefreshDailyMissionWidget() {
    if (auto* widget = DailyMissionCtrl::insatnce()) widget->UpdateUI();
}

}  // namespace progression::links
