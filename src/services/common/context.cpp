/*
 * Gives the services short functions over the game's singletons: texts, sounds, the save record,
 * the scene hubs and the message chains. The getters of hubs and chains return null while their
 * scene is not there, so the functions here fetch the pointer at each use and test it. A message
 * is first added to its chain and then ShowHintText moves the chain on; without a chain the call
 * does nothing.
 */
#include "services/common/context.h"

#include "core/game/game_ctrl.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/ui/caption.h"
#include "engine/text.h"
#include "fmt/format.h"
#include "foundation/format/num_conver_fun_tool.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"

namespace services {

std::string Tx(std::string_view key) { return Util::ToLanguageText(key); }

std::string TxF(std::string_view key, std::initializer_list<std::string_view> values) {
    // The text is translated first and filled afterwards, so each language may place {0} and {1}
    // where its grammar wants them.
    return engine::Format(Util::ToLanguageText(key), values);
}

void SetCaption(engine::Button& button, std::string_view key) { core::SetCaption(button, key); }

void Play(SoundType sound) { SoundCtrl::instance().Play(sound); }

LocalSelfJsonData& Save() { return PlayerPrfsTools::PlayData(); }
void SaveRecord() { PlayerPrfsTools::SaveUserData(PlayerPrfsTools::PlayData()); }

// These four pointers are borrowed from the singletons: the caller must not delete them.
core::GameCtrl* Life() { return core::GameCtrl::instance.get(); }
core::MainCtrl* Menu() { return core::MainCtrl::instance.get(); }
core::GameHintCtrl* LifeHints() { return core::GameHintCtrl::instance.get(); }
core::MainHintCtrl* MenuHints() { return core::MainHintCtrl::instance.get(); }

void LifeMessage(const std::string& text, SoundType sound) {
    if (auto* hints = LifeHints()) {
        hints->ShowOtherInformEventHint(text, sound, true, core::HintType_GameOther::Common);
        hints->ShowHintText();
    }
}

void MenuMessage(const std::string& text, SoundType sound) {
    if (auto* hints = MenuHints()) {
        hints->ShowMainOtherHint(text, sound, true, core::HintType_MainOther::Common);
        hints->ShowHintText();
    }
}

void LifeMessageOf(std::string_view key, SoundType sound) {
    // The chain is tested before Tx runs; LifeMessage tests again because it can also be called
    // directly.
    if (LifeHints()) LifeMessage(Tx(key), sound);
}

void MenuMessageOf(std::string_view key, SoundType sound) {
    if (MenuHints()) MenuMessage(Tx(key), sound);
}

void NextLifeHint() {
    if (auto* hints = LifeHints()) hints->ShowHintText();
}

void NextMenuHint() {
    if (auto* hints = MenuHints()) hints->ShowHintText();
}

std::string Digits(long long value) { return std::to_string(value); }

std::string Money(double amount) { return NumConverFunTool::UnitConverMOB(amount); }

// Rounded, not cut: 129960 is 12.996 and gives "13.0", and 5000 gives "0.5".
std::string TenThousands(double amount) { return fmt::format("{:.1f}", amount / 1000 / 10); }

}  // namespace services
