// What the careful player does for a family: meets partners by the paid roll while it is cheap beside the
// cash, dates those it has met and marries them once they say yes, leaving one that refuses for another
// year, and lobbies the banquet's guests while an attempt is cheap beside the cash. One short run of inputs a step,
// each tried once a year.
#pragma once

#include <string>

#include "autoplay/screen.h"
#include "autoplay/tried.h"

namespace autoplay {

class Family {
public:
    void NewYear() {
        m_tried.Clear();
        m_courted = 0;
    }
    /// One step; false when nothing more is worth doing this year.
    bool Step(Hands& hands);
    /// A child come of age is asked what it should do: it manages a business that has no manager yet, the bank
    /// first, else it goes to work. False when no child is asking.
    static bool PlaceChild(Hands& hands);

private:
    bool Date(Hands& hands);
    bool Roll(Hands& hands);
    bool Lobby(Hands& hands);

    Tried<> m_tried;
    int m_courted = 0;
};

}  // namespace autoplay
