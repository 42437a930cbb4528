// What the careful player does on the business bar once it opens: buys salt mines and works each at
// the fastest speed whose risk it can bear this year, and, once the army tab opens, pays for one campaign
// at a time, rolls its generals and marches only when it expects to win. One short run of inputs a step,
// each tried once a year.
#pragma once

#include <string>

#include "autoplay/screen.h"
#include "autoplay/tried.h"

namespace autoplay {

class Business {
public:
    void NewYear() { m_tried.Clear(); }
    /// One step; false when nothing more is worth doing this year.
    bool Step(Hands& hands);

private:
    bool BuyMine(Hands& hands);
    bool SetSpeeds(Hands& hands);
    bool Campaign(Hands& hands);

    Tried<> m_tried;
};

}  // namespace autoplay
