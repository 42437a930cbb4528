// The careful player's poetry: each grade that is open and not yet won is tried once a year while its fee is
// small beside the cash. The player is well read: it answers what the poem says.
#pragma once

#include "autoplay/screen.h"
#include "autoplay/tried.h"

namespace autoplay {

class Poetry {
public:
    void NewYear() { m_tried.Clear(); }
    /// One try; false when nothing more is worth trying this year.
    bool Step(Hands& hands);

private:
    Tried<int> m_tried;
};

}  // namespace autoplay
