// What the economy's controllers reach of the life and the foundation, in one place: the hero, the hub,
// the message chain, texts, money texts, sounds and the two refusals every action shares. Included by
// .cpp files only.
#pragma once

#include <string>

#include "core/run/life_context.h"

namespace economy {

/// The name of a list row: rows have none, so that a view finds them among the list's rows.
inline constexpr const char* kRowName = "";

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

/// A whole number as plain digits.
std::string Digits(long long value);
/// The message box at once, outside the chain.
void ShowError(const std::string& text);
/// An action button's tint: normal when the cash covers its cost, disabled otherwise.
void Tint(engine::Node& graphic, bool affordable);

/// The player has finished at least one life.
bool PastFirstLife();
/// The tutorial moves on one step.
void ContinueTutorial();

}  // namespace economy
