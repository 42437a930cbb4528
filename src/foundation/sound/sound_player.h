// The sounds that buttons of the scenes play on their own, one call per sound.
#pragma once

namespace SoundPlayer {

void StartGame();
void Click();
void ClickFail();
void Close();
void SwitchTab();
void SwitchSecondTab();
void SwitchHeirloomTab();

}  // namespace SoundPlayer
