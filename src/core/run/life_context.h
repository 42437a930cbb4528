// What the game's feature folders reach of the running life and the foundation alike: the hero, the
// hub, the message chain, texts, money texts, sounds and the refusal during a mood collapse. Each
// folder's own context names these in its namespace and adds what only it needs. Included by .cpp
// files and those contexts only.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/messages/hint_event.h"
#include "foundation/sound/sound_type.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace core {

class Player;
class GameCtrl;
class GameHintCtrl;

namespace life_context {

Player& Hero();
/// The hub of the running life, or null outside one.
GameCtrl* Hub();
GameHintCtrl* Hints();

/// The text of a language key.
std::string Tx(std::string_view key);
/// The text of a key that speaks of the hero: a heroine, whose partners are men, reads the key's
/// "_male" variant where the pack has one (a suitor where a hero is offered a bride).
std::string TxToHero(std::string_view key);
/// The picture of an image key ("" for an empty key).
std::string Img(std::string_view key);
/// The text of a key with its {0}, {1}… filled in.
std::string TxF(std::string_view key, std::initializer_list<std::string_view> values);
/// The common money text in Chinese units.
std::string Money(double amount);
/// Digits grouped by commas, no decimals, to the nearest.
std::string Grouped(double amount);

/// A button's caption or a label's text from a language key.
void Caption(engine::Node& node, std::string_view key);
/// A panel's title from a language key.
void Title(engine::Node& panel, std::string_view key);

void Play(SoundType sound);
/// Makes `button` the panel's close: a tap plays the close sound and hides the panel.
void ClosesPanel(engine::Button& button, engine::Node& panel);

/// During a mood collapse: the collapse message and the chain, and true (the action is refused).
bool RefuseInMoodBoom();
/// A message on the chain's information queue (not shown yet).
void Inform(const std::string& text, SoundType sound = SoundType::PopTab,
            HintType_GameOther type = HintType_GameOther::Common);
/// The chain shows its next message.
void ShowHintText();
/// The not-enough-cash message, queued.
void ShowCashNotEnough();

/// The save record's first-play flag: the tutorial is running.
bool FirstPlayMode();
/// The hero's current age.
int Age();

}  // namespace life_context
}  // namespace core
