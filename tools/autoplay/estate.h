// What the careful player does with money beyond trade: land and industries, a better house, and once the
// business panel opens, the bank. One input or a short run of them a step, each tried once a year, so that a
// popup it raises is read before the next one.
#pragma once

#include <set>
#include <string>

#include "autoplay/screen.h"

namespace autoplay {

class Estate {
public:
    /// A new year: everything may be tried again.
    void NewYear() { m_tried.clear(); }
    /// One investment; false when nothing more is worth doing this year.
    bool Step(Hands& hands);

private:
    bool BuyLand(Hands& hands);
    bool Build(Hands& hands);
    bool Upgrade(Hands& hands);
    bool MoveHouse(Hands& hands);
    bool FoundBank(Hands& hands);
    bool OpenBranch(Hands& hands);
    /// Whether `what` is still untried this year; marks it tried.
    bool Untried(const std::string& what) { return m_tried.insert(what).second; }

    std::set<std::string> m_tried;
};

}  // namespace autoplay
