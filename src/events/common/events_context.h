// What the life events reach of the life and the foundation, in one place: the hero, the hub, the
// message chain, the save record, texts, money texts and sounds. Included by .cpp files only.
#pragma once

#include <string>
#include <string_view>

#include "core/run/life_context.h"

class LocalSelfJsonData;

namespace core {
class GameDataController;
}  // namespace core

namespace events {

using core::life_context::Age;
using core::life_context::Caption;
using core::life_context::FirstPlayMode;
using core::life_context::Grouped;
using core::life_context::Hero;
using core::life_context::Hints;
using core::life_context::Hub;
using core::life_context::Img;
using core::life_context::Inform;
using core::life_context::Money;
using core::life_context::Play;
using core::life_context::RefuseInMoodBoom;
using core::life_context::ShowCashNotEnough;
using core::life_context::ShowHintText;
using core::life_context::Title;
using core::life_context::Tx;
using core::life_context::TxF;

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
