// The running life as the family code reaches it: the hero, the message chain, the hub's controllers,
// texts, sounds and the rules' generator. Each controller getter gives null outside a life.
#pragma once

#include <string>
#include <string_view>

#include "core/messages/hint_event.h"
#include "engine/random.h"
#include "foundation/save/save_enums.h"
#include "foundation/sound/sound_type.h"

namespace core {
class Player;
class GameCtrl;
class GameHintCtrl;
class GameDataController;
}  // namespace core

namespace family {

class DateCtrl;
class FereCtrl;
class FereIncident;
class ChildCtrl;
class ChildShow;
class FamilyCtrl;
class BanquetCtrl;
class MoodEventCtrl;
class EntertainCtrl;

namespace life {

core::Player& Hero();
core::GameDataController& Run();
core::GameCtrl* Hub();
core::GameHintCtrl* Hints();
DateCtrl* Dating();
FereCtrl* Spouses();
FereIncident* Incidents();
ChildCtrl* Children();
ChildShow* ChildPanel();
FamilyCtrl* Family();
BanquetCtrl* Banquets();
MoodEventCtrl* Moods();
EntertainCtrl* Entertain();

/// The rules' generator.
engine::Random& Rng();
/// A whole number in [min, max).
int Draw(int min, int max);
/// A fraction in [min, max], both ends included.
float DrawFloat(float min, float max);

std::string Text(std::string_view key);
void Play(SoundType sound);
/// An ordinary message of kind Common on the normal queue.
void Queue(const std::string& text, SoundType sound, core::HintType_GameOther type = core::HintType_GameOther::Common);
/// The same on the front queue.
void QueueFront(const std::string& text, SoundType sound);
/// Shows the chain's next item.
void ContinueChain();
/// The chosen partner sex of every life.
::Sex ChosenSex();
bool FirstPlay();

}  // namespace life
}  // namespace family

namespace family::life {
/// A whole-number device preference, 0 when absent.
long long Pref(const std::string& key);
/// Sets and stores it at once.
void SetPref(const std::string& key, long long value);
}  // namespace family::life
