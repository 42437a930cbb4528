// What the careful player does in a scenario life, by the season's own measure: in the first it buys
// years by refining, refining surely once two tasks are done and as often as it can when the life is about
// to end; in the second it gathers luck by buying events, betting and drinking, spending its last year's
// cash on them; in the third it loses its fortune by trade, buying the dearest goods and selling them at
// a loss; in the fourth it hoards the good it starts with, buys more of it while it is not dear, sells the
// surplus at high prices and never buys at the price limit.
#pragma once

#include <string>

#include "autoplay/screen.h"
#include "autoplay/tried.h"

namespace autoplay {

class SeasonPlay {
public:
    void NewYear() { m_tried.Clear(); }
    /// Answers what a season raises at any moment: the price-limit warning is cancelled.
    bool Guard(Hands& hands);
    /// One step of the season's own game this year; false when nothing more is worth doing.
    bool Step(Hands& hands);
    /// The season trades by its own measure instead of buying low and selling high.
    bool OwnTrade() const;
    bool Trade(Hands& hands, const Reachable& reach);
    /// Whether land, industries, houses, the bank, mines, the army, a family and poetry serve the season.
    bool Invests() const;
    /// Whether the season lets warehouse room be bought.
    bool BuysRoom() const;

private:
    bool Refine(Hands& hands);
    bool GatherLuck(Hands& hands);
    bool LoseByTrade(Hands& hands, const Reachable& reach);
    bool Hoard(Hands& hands, const Reachable& reach);

    Tried<> m_tried;
};

}  // namespace autoplay
