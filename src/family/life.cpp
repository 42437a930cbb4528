/*
 * Fetches the singletons and hub controllers of the running life for the rest of the family code,
 * and wraps texts, sounds, messages and device preferences in short calls. Controllers are looked
 * up through the hub on each call and nothing is cached here, so a pointer belongs to the life in
 * which it was fetched and needs a null check. Messages and preferences pass quietly over a
 * missing hint controller or preference port, while the generator and the hero are returned as
 * references with no such check.
 */
#include "family/life.h"

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/runtime.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"

namespace family::life {

core::Player& Hero() { return core::Player::Instance(); }
core::GameDataController& Run() { return core::GameDataController::Instance(); }
core::GameCtrl* Hub() { return core::GameCtrl::instance.get(); }
core::GameHintCtrl* Hints() { return core::GameHintCtrl::instance.get(); }

DateCtrl* Dating() { return Hub() ? Hub()->dateCtrl : nullptr; }
FereCtrl* Spouses() { return Hub() ? Hub()->fereCtrl : nullptr; }
FereIncident* Incidents() { return Hub() ? Hub()->fereIncident : nullptr; }
ChildCtrl* Children() { return Hub() ? Hub()->childCtrl : nullptr; }
ChildShow* ChildPanel() { return Hub() ? Hub()->childShow : nullptr; }
FamilyCtrl* Family() { return Hub() ? Hub()->familyCtrl : nullptr; }
BanquetCtrl* Banquets() { return Hub() ? Hub()->m_BanquetCtrl : nullptr; }
MoodEventCtrl* Moods() { return Hub() ? Hub()->moodEventCtrl : nullptr; }
EntertainCtrl* Entertain() { return Hub() ? Hub()->entertainCtrl : nullptr; }

engine::Random& Rng() { return engine::Runtime::Current().Rng(); }
int Draw(int min, int max) { return Rng().Range(min, max); }
float DrawFloat(float min, float max) { return Rng().Range(min, max); }

std::string Text(std::string_view key) { return Util::ToLanguageText(key); }
void Play(SoundType sound) { SoundCtrl::instance().Play(sound); }

// With no hint controller the message is dropped without a sign, so no rule should depend on its
// having been shown.
void Queue(const std::string& text, SoundType sound, core::HintType_GameOther type) {
    if (auto* hints = Hints()) hints->ShowOtherInformEventHint(text, sound, true, type);
}

void QueueFront(const std::string& text, SoundType sound) {
    if (auto* hints = Hints()) hints->ShowOtherInformEventHint2(text, sound, true, core::HintType_GameOther::Common);
}

void ContinueChain() {
    if (auto* hints = Hints()) hints->ShowHintText();
}

::Sex ChosenSex() { return PlayerPrfsTools::PlayData().fereSex; }
bool FirstPlay() { return PlayerPrfsTools::PlayData().tag_FirstTimeIn; }

}  // namespace family::life

namespace family::life {

// A missing port and an absent key both read as 0, so a stored 0 looks the same as nothing stored.
long long Pref(const std::string& key) {
    auto& prefs = engine::Runtime::Current().GetPorts().prefs;
    return prefs ? prefs->GetInt(key).value_or(0) : 0;
}

void SetPref(const std::string& key, long long value) {
    if (auto& prefs = engine::Runtime::Current().GetPorts().prefs) prefs->SetInt(key, value);
}

}  // namespace family::life
