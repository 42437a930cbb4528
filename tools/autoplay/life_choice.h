// Which life the careful player starts from the menu: the day's scenario while it has plays left, else a
// ranked life every other time once the ladder is open, else an ordinary one. Ordinary lives keep coming
// because they are where the talents and heirlooms pay most.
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
