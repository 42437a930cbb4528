#include "events/common/events_context.h"

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/node.h"
#include "engine/text.h"
#include "foundation/format/common_tools_text.h"
#include "foundation/format/num_conver_fun_tool.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"
#include "foundation/tables/util_convert.h"

namespace events {

core::Player& Hero() { return core::Player::Instance(); }
core::GameDataController& Run() { return core::GameDataController::Instance(); }
core::GameCtrl* Hub() { return core::GameCtrl::instance.get(); }
core::GameHintCtrl* Hints() { return core::GameHintCtrl::instance.get(); }
LocalSelfJsonData& Save() { return PlayerPrfsTools::PlayData(); }
void SaveRecord() { PlayerPrfsTools::SaveUserData(PlayerPrfsTools::PlayData()); }

std::string Tx(std::string_view key) { return Util::ToLanguageText(key); }
std::string Img(std::string_view key) { return key.empty() ? std::string() : Util::ToLanguageImg(key); }
std::string TxF(std::string_view key, std::initializer_list<std::string_view> values) {
    return engine::Format(Util::ToLanguageText(key), values);
}
std::string Money(double amount) { return NumConverFunTool::UnitConverMOB(amount); }
std::string Chinese(double amount) { return CommonTools::NumToChinese(amount); }
std::string Grouped(double amount) { return Util::NumFormat3(amount); }

void Caption(engine::Node& node, std::string_view key) { node.Set("text", Tx(key)); }
void Title(engine::Node& panel, std::string_view key) { panel.Set("title", Tx(key)); }

void Play(SoundType sound) { SoundCtrl::instance().Play(sound); }
void Stop(SoundType sound) { SoundCtrl::instance().Stop(sound); }

bool RefuseInMoodBoom() {
    if (Hero().moodState != core::MoodState::Boom) return false;
    if (auto* hints = Hints()) {
        hints->ShowMoodBoomTime();
        hints->ShowHintText();
    }
    return true;
}

void Inform(const std::string& text, SoundType sound, core::HintType_GameOther type) {
    if (auto* hints = Hints()) hints->ShowOtherInformEventHint(text, sound, true, type);
}

void ShowHintText() {
    if (auto* hints = Hints()) hints->ShowHintText();
}

void ShowOnce(const std::string& text) {
    if (auto* hints = Hints()) hints->ShowOnce(text);
}

void ShowCashNotEnough() {
    if (auto* hints = Hints()) hints->ShowCashNotEnough();
}

bool FirstPlayMode() { return PlayerPrfsTools::PlayData().tag_FirstTimeIn; }
int Age() { return core::GameDataController::Instance().year; }

}  // namespace events
