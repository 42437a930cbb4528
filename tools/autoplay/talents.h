// Between lives the careful player spends the talent points in the clan hall, a level at a time on the
// talent whose next level is cheapest for its worth: levels summed over the talents are what open
// heirlooms and the ranked ladder, and talents that raise earnings are worth more to such a player.
#pragma once

#include <cstdint>
#include <set>

#include "autoplay/screen.h"

namespace autoplay {

class TalentBuyer {
public:
    /// A new visit to the menu: talents refused last time may be bought now.
    void Reset() { m_refused.clear(); }
    /// One input towards buying a level; false when no level can be bought (the hall is then closed).
    bool Step(Hands& hands);

private:
    /// Talents whose level the dialog would not sell on this visit (a tree not yet opened so far).
    std::set<std::int32_t> m_refused;
};

}  // namespace autoplay
