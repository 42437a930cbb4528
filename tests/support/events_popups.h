// The popups of the life events that the message chain opens, closed as a player would: the yearly
// event by its first answer and then its result page, the mysterious person, an army result and the
// weather of scenario 4. For play tests that read a year's messages without caring for the events.
#pragma once

#include <optional>
#include <string>

namespace test {

class Driver;

/// Closes one such popup; gives its text, or nothing when none is open.
std::optional<std::string> CloseEventsPopup(Driver& player);

/// The running life brings no yearly random event, for tests that count a year's money and mood.
void QuietYearlyEvents();

}  // namespace test
