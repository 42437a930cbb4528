// What the life events reach of the life and the foundation, in one place: the hero, the hub, the
// message chain, the save record, texts, money texts and sounds. Included by .cpp files only.
#pragma once

#include <string>
#include <string_view>

#include "core/run/life_context.h"

struct LocalSelfJsonData;

namespace core {
class GameDataController;
}  // namespace core

namespace events {

// What every feature folder reaches of the life: the hero, the hub, texts, sounds and the message chain.
using namespace core::life_context;

core::GameDataController& Run();
/// The live save record.
LocalSelfJsonData& Save();
/// Saves the record (written over the next two frames).
void SaveRecord();

/// The amount written out in full in Chinese units ("1亿2345万6789").
std::string Chinese(double amount);

void Stop(SoundType sound);

/// The message box at once, outside the chain.
void ShowOnce(const std::string& text);

}  // namespace events
