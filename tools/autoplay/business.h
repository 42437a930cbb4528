// What the careful player does on the business bar once it opens: buys salt mines and works each at
// the fastest speed whose risk it can bear this year, and, once the army tab opens, pays for one campaign
// at a time, rolls its generals and marches only when it expects to win. One short run of inputs a step,
// each tried once a year.
#pragma once

#include <set>
#include <string>

#include "autoplay/screen.h"

namespace autoplay {

class Business {
public:
    void NewYear() { m_tried.clear(); }
    /// One step; false when nothing more is worth doing this year.
    bool Step(Hands& hands);

private:
    bool BuyMine(Hands& hands);
    bool SetSpeeds(Hands& hands);
    bool Campaign(Hands& hands);
    bool Untried(const std::string& what) { return m_tried.insert(what).second; }

    std::set<std::string> m_tried;
};

}  // namespace autoplay
