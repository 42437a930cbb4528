// How an answer and a result word their cash, reputation and mood changes on the event panel.
#pragma once

#include <string>

#include "events/yearly_event/daily_event_data.h"

namespace events {

/// The raise of a positive reputation change: (1 + raise) x r to the nearest, halves to even; a loss
/// stays as it is.
int RaisedReputation(int reputation, float raise);

/// The modifiers that the words show, as the rules apply them.
struct EffectRaises {
    /// Partner 2006's share on a cash gain.
    double money = 0;
    /// The fraction by which a positive reputation is raised.
    float reputation = 0;
};

/// The answer's one line: the money, reputation and mood parts, money four spaces from the next part,
/// the others two (trailing spaces left for the caller to trim).
std::string GetDefaultPropertyWord_Choice(const DailyEventChooseAndResultBase& record, const EffectRaises& raises);
/// The result's lines: one part a line, or nothing when no change is made.
std::string GetDefaultPropertyWord_Result(const DailyEventChooseAndResultBase& record, const EffectRaises& raises);

}  // namespace events
