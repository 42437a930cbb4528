/*
 * Each function passes one fixed sound type to the shared controller's Play, without a delay, so
 * the effect switch silences them all.
 */
#include "foundation/sound/sound_player.h"

#include "foundation/sound/sound_ctrl.h"

namespace SoundPlayer {

void StartGame() { SoundCtrl::instance().Play(SoundType::StartGame); }
void Click() { SoundCtrl::instance().Play(SoundType::Click); }
void ClickFail() { SoundCtrl::instance().Play(SoundType::ClickFail); }
void Close() { SoundCtrl::instance().Play(SoundType::Close); }
void SwitchTab() { SoundCtrl::instance().Play(SoundType::SwitchTab); }
void SwitchSecondTab() { SoundCtrl::instance().Play(SoundType::SwitchSecondTab); }
// The sound type is HeirloomClick here, not a name that matches the function's.
void SwitchHeirloomTab() { SoundCtrl::instance().Play(SoundType::HeirloomClick); }

}  // namespace SoundPlayer
