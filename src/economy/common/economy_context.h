// What the economy's controllers reach of the life and the foundation, in one place: the hero, the hub,
// the message chain, texts, money texts, sounds and the two refusals every action shares. Included by
// .cpp files only.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/messages/hint_event.h"
#include "foundation/sound/sound_type.h"

namespace engine {
class Node;
}
namespace core {
class Player;
class GameCtrl;
class GameHintCtrl;
}  // namespace core

namespace economy {

/// The name of a list row: rows have none, so that a view finds them among the list's rows.
inline constexpr const char* kRowName = "";

core::Player& Hero();
/// The hub of the running life, or null outside one.
core::GameCtrl* Hub();
core::GameHintCtrl* Hints();

/// The text of a language key.
std::string Tx(std::string_view key);
/// The picture of an image key of a table ("" for an empty key).
std::string Img(std::string_view key);
/// The text of a key with its {0}, {1}… filled in.
std::string TxF(std::string_view key, std::initializer_list<std::string_view> values);
/// The common money text in Chinese units.
std::string Money(double amount);
/// Digits grouped by commas, no decimals, to the nearest.
std::string Grouped(double amount);
/// A whole number as plain digits.
std::string Digits(long long value);

void Play(SoundType sound);

/// During a mood collapse: the collapse message and the chain, and true (the action is refused).
bool RefuseInMoodBoom();
/// A message on the chain's information queue (not shown yet).
void Inform(const std::string& text, SoundType sound = SoundType::PopTab,
            core::HintType_GameOther type = core::HintType_GameOther::Common);
/// The chain shows its next message.
void ShowHintText();
/// A button's caption or a label's text from a language key.
void Caption(engine::Node& node, std::string_view key);
/// A panel's title from a language key.
void Title(engine::Node& panel, std::string_view key);
/// The message box at once, outside the chain.
void ShowError(const std::string& text);
/// The not-enough-cash message, queued.
void ShowCashNotEnough();
/// An action button's tint: normal when the cash covers its cost, disabled otherwise.
void Tint(engine::Node& graphic, bool affordable);

/// The save record's first-play flag: the tutorial is running.
bool FirstPlayMode();
/// The player has finished at least one life.
bool PastFirstLife();
/// The tutorial moves on one step.
void ContinueTutorial();
/// The hero's current age.
int Age();

}  // namespace economy
