// What the life events reach of the life and the foundation, in one place: the hero, the hub, the
// message chain, the save record, texts, money texts and sounds. Included by .cpp files only.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/messages/hint_event.h"
#include "foundation/sound/sound_type.h"

struct LocalSelfJsonData;

namespace engine {
class Node;
}

namespace core {
class Player;
class GameCtrl;
class GameHintCtrl;
class GameDataController;
}  // namespace core

namespace events {

core::Player& Hero();
core::GameDataController& Run();
/// The hub of the running life, or null outside one.
core::GameCtrl* Hub();
core::GameHintCtrl* Hints();
/// The live save record.
LocalSelfJsonData& Save();
/// Saves the record (written over the next two frames).
void SaveRecord();

/// The text of a language key.
std::string Tx(std::string_view key);
/// The picture of an image key ("" for an empty key).
std::string Img(std::string_view key);
/// The text of a key with its {0}, {1}… filled in.
std::string TxF(std::string_view key, std::initializer_list<std::string_view> values);
/// The common money text in Chinese units.
std::string Money(double amount);
/// The amount written out in full in Chinese units ("1亿2345万6789").
std::string Chinese(double amount);
/// Digits grouped by commas, no decimals, to the nearest.
std::string Grouped(double amount);

/// A button's or label's fixed caption, and a panel's title, from language keys.
void Caption(engine::Node& node, std::string_view key);
void Title(engine::Node& panel, std::string_view key);

void Play(SoundType sound);
void Stop(SoundType sound);

/// During a mood collapse: the collapse message and the chain, and true (the action is refused).
bool RefuseInMoodBoom();
/// A message on the chain's information queue (not shown yet).
void Inform(const std::string& text, SoundType sound = SoundType::PopTab,
            core::HintType_GameOther type = core::HintType_GameOther::Common);
/// The chain shows its next message.
void ShowHintText();
/// The message box at once, outside the chain.
void ShowOnce(const std::string& text);
/// The not-enough-cash message, queued.
void ShowCashNotEnough();

/// The save record's first-play flag: the tutorial is running.
bool FirstPlayMode();
/// The hero's current age.
int Age();

}  // namespace events
