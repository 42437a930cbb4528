// Which life the careful player starts from the menu, in turns of three: an ordinary life, a ranked one
// once the ladder is open, and the day's scenario once the ranked tier opens them and the day has plays
// left. A turn that cannot be played is an ordinary life: those keep the talents and heirlooms growing.
#pragma once

#include "autoplay/screen.h"

namespace autoplay {

class LifeChoice {
public:
    /// Starts a life by taps from the menu; false when none could be started.
    bool Start(Hands& hands);

private:
    bool Scenario(Hands& hands);
    bool Ranked(Hands& hands);

    int m_started = 0;
};

}  // namespace autoplay
