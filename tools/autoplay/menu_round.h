// What the careful player does on the menu between lives, once a visit each: signs in, claims the day's
// mission that is done, collects the idle port and buys one of its upgrades, opens the heirloom boxes that cost no
// points, watches the diamond video and opens a locked groove when its diamonds and its heirlooms are worth it, feeds
// its lesser heirlooms to raise the star of a better one, and wears the best heirlooms it owns in place of worse ones.
// Each step gives a short run of inputs and leaves what it opened for the reader to close.
#pragma once

#include <set>
#include <string>

#include "autoplay/screen.h"

namespace autoplay {

class MenuRound {
public:
    /// A new visit to the menu: every step may be taken again.
    void Reset() {
        m_done.clear();
        m_draws = 0;
        m_raises = 0;
    }
    /// One step; false when nothing more is worth doing on this visit.
    bool Step(Hands& hands);

private:
    bool SignIn(Hands& hands);
    bool ClaimMission(Hands& hands);
    bool CollectPort(Hands& hands);
    bool DrawHeirlooms(Hands& hands);
    bool WatchForDiamonds(Hands& hands);
    bool UnlockGroove(Hands& hands);
    bool RaiseStar(Hands& hands);
    bool EquipHeirlooms(Hands& hands);
    /// Whether `what` is still to do on this visit; marks it done.
    bool Once(const std::string& what) { return m_done.insert(what).second; }

    std::set<std::string> m_done;
    int m_draws = 0;
    int m_raises = 0;
};

}  // namespace autoplay
