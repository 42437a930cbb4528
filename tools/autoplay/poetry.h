// The careful player's poetry: each grade that is open and not yet won is tried once a year while its fee is
// small beside the cash. The player is well read: it answers what the poem says.
#pragma once

#include <set>

#include "autoplay/screen.h"

namespace autoplay {

class Poetry {
public:
    void NewYear() { m_tried.clear(); }
    /// One try; false when nothing more is worth trying this year.
    bool Step(Hands& hands);

private:
    std::set<int> m_tried;
};

}  // namespace autoplay
