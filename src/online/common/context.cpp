/*
 * Forwards short calls of the online panels to the language tables, number formats, sound, save
 * record and hubs, so that the panels need not include those headers. It keeps no state: each call
 * asks the current singleton or scene again, which is why results such as a hub pointer should be
 * fetched when needed and not stored across a scene change.
 */
#include "online/common/context.h"

#include "core/boot.h"
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "foundation/format/common_tools_text.h"
#include "foundation/format/num_conver_fun_tool.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"
#include "foundation/tables/util_convert.h"

namespace online {

std::string Tx(std::string_view key) { return Util::ToLanguageText(key); }

// The key's text is looked up first and the values are put in afterwards, so the values appear as
// given and are not translated.
std::string TxF(std::string_view key, std::initializer_list<std::string_view> values) {
    return engine::Format(Util::ToLanguageText(key), values);
}

// An empty key is answered here, without a table lookup.
std::string Img(std::string_view key) { return key.empty() ? std::string() : Util::ToLanguageImg(key); }

// The node receives the finished text and not the key, so showing another language takes a new
// call.
void Caption(engine::Node& node, std::string_view key) { node.Set("text", Tx(key)); }

std::string Money(double amount) { return NumConverFunTool::UnitConverMOB(amount); }
std::string Grouped(double amount) { return Util::NumFormat3(amount); }
std::string Chinese(double amount) { return CommonTools::NumToChinese(amount); }
std::string NetName() { return CommonTools::GetNetName(); }
std::string ProvinceName() { return CommonTools::GetProviceName(); }

void Play(SoundType sound) { SoundCtrl::instance().Play(sound); }
void Stop(SoundType sound) { SoundCtrl::instance().Stop(sound); }

LocalSelfJsonData& Save() { return PlayerPrfsTools::PlayData(); }
// Writes the same record that Save() returns by reference, so changes made through that reference
// are included.
void SaveNow() { PlayerPrfsTools::SaveUserData(PlayerPrfsTools::PlayData()); }
std::string GuestId() { return core::GameDataController::Instance().GetGuestId(); }

// The four hub functions give plain pointers out of the hubs' own instance holders. Callers must
// test for null and must not delete them.
core::GameCtrl* GameHub() { return core::GameCtrl::instance.get(); }
core::MainCtrl* MenuHub() { return core::MainCtrl::instance.get(); }
core::GameHintCtrl* GameHints() { return core::GameHintCtrl::instance.get(); }
core::MainHintCtrl* MenuHints() { return core::MainHintCtrl::instance.get(); }
core::Player& Hero() { return core::Player::Instance(); }
core::GameDataController& Run() { return core::GameDataController::Instance(); }
core::Global& Flags() { return core::Global::Instance(); }

// Both scene tests compare with the current scene's name, so in any third scene both are false.
bool InMenuScene() { return engine::Runtime::Current().Scenes().CurrentName() == core::kMainScene; }
bool InLifeScene() { return engine::Runtime::Current().Scenes().CurrentName() == core::kGameScene; }

}  // namespace online
