// Which life the careful player starts from the menu, in turns of three: an ordinary life, a ranked one
// once the ladder is open, and the day's scenario once the ranked tier opens them and the day has plays
// left. A turn that cannot be played is an ordinary life: those keep the talents and heirlooms growing.
#pragma once

#include <vector>
#include "autoplay/screen.h"
#include "autoplay/session.h"

#include "core/shared_enums.h"
#include "foundation/save/save_enums.h"

namespace autoplay {

/// Whether the ranked tier has opened the scenarios; asked of the menu.
bool ScenariosOpen();
/// The weekdays on which the scenario picker offers `season`; read while the tables are loaded.
std::vector<Time_Day> OfferedDays(core::Drama_Season season);
/// Lets days pass, a day at a time, until one of `days`: a player who wants a scenario comes back on its
/// day.
void AwaitDay(Session& session, const std::vector<Time_Day>& days);

class LifeChoice {
public:
    /// Starts a life by taps from the menu; false when none could be started.
    bool Start(Hands& hands);
    /// The next start is the turn of the day's scenario.
    bool ScenarioNext() const;

private:
    bool Scenario(Hands& hands);
    bool Ranked(Hands& hands);

    int m_started = 0;
};

}  // namespace autoplay
