// What the careful player does with money beyond trade: land and industries, a better house, and once the
// business panel opens, the bank. One input or a short run of them a step, each tried once a year, so that a
// popup it raises is read before the next one.
#pragma once

#include <string>

#include "autoplay/screen.h"
#include "autoplay/tried.h"

namespace autoplay {

class Estate {
public:
    /// A new year: everything may be tried again.
    void NewYear() { m_tried.Clear(); }
    /// One investment; false when nothing more is worth doing this year.
    bool Step(Hands& hands);

private:
    bool BuyLand(Hands& hands);
    bool Build(Hands& hands);
    bool Upgrade(Hands& hands);
    bool MoveHouse(Hands& hands);
    bool FoundBank(Hands& hands);
    bool OpenBranch(Hands& hands);

    Tried<> m_tried;
};

}  // namespace autoplay
