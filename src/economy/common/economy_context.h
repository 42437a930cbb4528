// What the economy's controllers reach of the life and the foundation, in one place: the hero, the hub,
// the message chain, texts, money texts, sounds and the two refusals every action shares. Included by
// .cpp files only.
#pragma once

#include <string>

#include "core/run/life_context.h"

namespace economy {

/// The name of a list row: rows have none, so that a view finds them among the list's rows.
inline constexpr const char* kRowName = "";

// What every feature folder reaches of the life: the hero, the hub, texts, sounds and the message chain.
using namespace core::life_context;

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
