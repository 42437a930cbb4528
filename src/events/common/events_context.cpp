/*
 * Forwards each call to the running life, the save record, the money formatter, the sound player
 * or the hint box, so event code needs no direct access to those singletons.
 */
#include "events/common/events_context.h"

#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "foundation/format/common_tools_text.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"

namespace events {

core::GameDataController& Run() { return core::GameDataController::Instance(); }
LocalSelfJsonData& Save() { return PlayerPrfsTools::PlayData(); }
void SaveRecord() { PlayerPrfsTools::SaveUserData(PlayerPrfsTools::PlayData()); }

std::string Chinese(double amount) { return CommonTools::NumToChinese(amount); }

void Stop(SoundType sound) { SoundCtrl::instance().Stop(sound); }

void ShowOnce(const std::string& text) {
    // Hints() may be null, and the text is then dropped.
    if (auto* hints = Hints()) hints->ShowOnce(text);
}

}  // namespace events
