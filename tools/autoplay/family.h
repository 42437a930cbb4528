// What the careful player does for a family: meets partners by the paid roll while it is cheap beside the
// cash, dates those it has met and marries them once they say yes, leaving one that refuses on her condition
// for a few years, and lobbies the banquet's guests while an attempt is cheap beside the cash. One short run of inputs
// a step, each tried once a year.
#pragma once

#include <map>
#include <string>

#include "autoplay/screen.h"
#include "autoplay/tried.h"

namespace autoplay {

class Family {
public:
    void NewYear() {
        m_tried.Clear();
        m_courted = 0;
        ++m_year;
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

    /// Whether the partner refused a wedding on her condition in the last few years: courting her again
    /// would only spend the year's courting on her while others wait behind.
    bool RefusedLately(int partner) const;

    Tried<> m_tried;
    int m_courted = 0;
    int m_year = 0;
    /// The year of the last refusal, by partner.
    std::map<int, int> m_refused;
};

}  // namespace autoplay
