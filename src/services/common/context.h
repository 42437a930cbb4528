// What the platform services reach of the game, in one place: texts, sounds, the save record, the two
// message chains and the hubs of the life and the menu. Included by .cpp files only.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/sound/sound_type.h"

struct LocalSelfJsonData;
namespace engine {
class Button;
}
namespace core {
class GameCtrl;
class MainCtrl;
class GameHintCtrl;
class MainHintCtrl;
}  // namespace core

namespace services {

std::string Tx(std::string_view key);
/// The text of a key with its {0}, {1}… filled in.
std::string TxF(std::string_view key, std::initializer_list<std::string_view> values);
void SetCaption(engine::Button& button, std::string_view key);
void Play(SoundType sound);

LocalSelfJsonData& Save();
/// Stores the live record (two frames later).
void SaveRecord();

/// The hubs and chains of the scene in use, or null.
core::GameCtrl* Life();
core::MainCtrl* Menu();
core::GameHintCtrl* LifeHints();
core::MainHintCtrl* MenuHints();

/// A common message on the life's chain, then the chain's next item.
void LifeMessage(const std::string& text, SoundType sound);
/// A common message on the menu's chain, then the chain's next item.
void MenuMessage(const std::string& text, SoundType sound);
/// The same with the text of a key, looked up only when the chain is there to show it.
void LifeMessageOf(std::string_view key, SoundType sound);
void MenuMessageOf(std::string_view key, SoundType sound);
void NextLifeHint();
void NextMenuHint();

/// A whole number as plain digits.
std::string Digits(long long value);
/// Money in Chinese units, one cut decimal.
std::string Money(double amount);
/// Ten-thousands with exactly one decimal: 123456 gives "12.3".
std::string TenThousands(double amount);

}  // namespace services
