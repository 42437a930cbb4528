/*
 * Wraps the singletons of the running life and the foundation in short free functions, so feature
 * code need not reach for each one itself. Nothing is stored here; every call looks up the current
 * object again. The message helpers do nothing when there is no message chain. Messages are queued
 * first, and ShowHintText then makes the chain show the next one.
 */
#include "core/run/life_context.h"

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "foundation/format/num_conver_fun_tool.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"
#include "foundation/tables/util_convert.h"

namespace core::life_context {

Player& Hero() { return Player::Instance(); }
// A plain pointer that keeps nothing alive: fetch it anew and test it for null instead of storing
// it.
GameCtrl* Hub() { return GameCtrl::instance.get(); }
GameHintCtrl* Hints() { return GameHintCtrl::instance.get(); }

std::string Tx(std::string_view key) { return Util::ToLanguageText(key); }
std::string TxToHero(std::string_view key) {
    return Util::ToLanguageTextForPartners(key, PlayerPrfsTools::PlayData().fereSex);
}
// An empty key skips the look-up, so a record without a picture is no special case for callers.
std::string Img(std::string_view key) { return key.empty() ? std::string() : Util::ToLanguageImg(key); }
std::string TxF(std::string_view key, std::initializer_list<std::string_view> values) {
    return engine::Format(Util::ToLanguageText(key), values);
}
std::string Money(double amount) { return NumConverFunTool::UnitConverMOB(amount); }
std::string Grouped(double amount) { return Util::NumFormat3(amount); }

void Caption(engine::Node& node, std::string_view key) { node.Set("text", Tx(key)); }
void Title(engine::Node& panel, std::string_view key) { panel.Set("title", Tx(key)); }

void Play(SoundType sound) { SoundCtrl::instance().Play(sound); }

// The handler holds the panel by reference, so the panel must outlive every tap it can receive.
void ClosesPanel(engine::Button& button, engine::Node& panel) {
    button.onClick.Add(
        [&panel] {
            Play(SoundType::Close);
            panel.SetActive(false);
        },
        &panel);
}

// Call it first in an action and stop when it returns true, before anything is paid or changed.
bool RefuseInMoodBoom() {
    if (Hero().moodState != MoodState::Boom) return false;
    if (auto* hints = Hints()) {
        hints->ShowMoodBoomTime();
        hints->ShowHintText();
    }
    // Still a refusal without a message chain: the player then gets no message, but the action
    // stays blocked.
    return true;
}

void Inform(const std::string& text, SoundType sound, HintType_GameOther type) {
    if (auto* hints = Hints()) hints->ShowOtherInformEventHint(text, sound, true, type);
}

void ShowHintText() {
    if (auto* hints = Hints()) hints->ShowHintText();
}

// Follow it with ShowHintText to bring the message up.
void ShowCashNotEnough() {
    if (auto* hints = Hints()) hints->ShowCashNotEnough();
}

bool FirstPlayMode() { return PlayerPrfsTools::PlayData().tag_FirstTimeIn; }
int Age() { return GameDataController::Instance().year; }

}  // namespace core::life_context
