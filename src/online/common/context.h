// What the online panels reach of the foundation and the hubs, in one place: texts and pictures by key,
// number texts, sounds, the save record, names, and the two hubs and their message chains. Included by
// .cpp files of this folder's feature only.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/sound/sound_type.h"

struct LocalSelfJsonData;

namespace engine {
class Node;
}

namespace core {
class GameCtrl;
class MainCtrl;
class GameHintCtrl;
class MainHintCtrl;
class Player;
class GameDataController;
class Global;
}  // namespace core

namespace online {

/// The text of a language key; "" for a missing key (reported as a failure in tests).
std::string Tx(std::string_view key);
/// The text of a key with its {0}, {1}… filled in.
std::string TxF(std::string_view key, std::initializer_list<std::string_view> values);
/// The picture of an image key of a table; "" for an empty key.
std::string Img(std::string_view key);

/// A button's caption or a label's text from a language key.
void Caption(engine::Node& node, std::string_view key);

/// Money in Chinese units (the common money text).
std::string Money(double amount);
/// Digits grouped by commas, no decimals, to the nearest.
std::string Grouped(double amount);
/// Floored and written out with 亿 and 万.
std::string Chinese(double amount);
/// A random online name and province, from the language texts' lists.
std::string NetName();
std::string ProvinceName();

void Play(SoundType sound);
void Stop(SoundType sound);

/// The live save record, and its saving after a change of kept progress.
LocalSelfJsonData& Save();
void SaveNow();
/// The device's anonymous player id, made once.
std::string GuestId();

/// The hubs of the current scene, or null.
core::GameCtrl* GameHub();
core::MainCtrl* MenuHub();
core::GameHintCtrl* GameHints();
core::MainHintCtrl* MenuHints();
core::Player& Hero();
core::GameDataController& Run();
core::Global& Flags();

/// "Main", "Game" or another scene's name.
bool InMenuScene();
bool InLifeScene();

}  // namespace online
