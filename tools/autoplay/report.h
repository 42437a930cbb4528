// The figures of one life that tuning the tables needs, read from the game as the life ends: what the
// life reached, which stages it opened and what each way of earning brought in.
#pragma once

#include <string>

namespace autoplay {

struct LifeFigures {
    double peakAssets = 0;
    /// The business panel (salt mines) could be opened; the bank and the army tabs could be.
    bool business = false;
    bool bankAndArmy = false;
    bool ranked = false;
    /// The scenario's season (0 for none), and the ranked tier as the life ends (before a ranked life's
    /// own settlement).
    int scenario = 0;
    int rankedTier = 0;
    /// A scenario life's score by its season's measure (the age, the luck or the total assets), and whether
    /// a purchase at the price limit ended it.
    double seasonScore = 0;
    bool overLimit = false;
    /// Summed talent levels as the life ends, and whether heirlooms and the ranked ladder are open.
    int talentLevels = 0;
    bool heirloomsOpen = false;
    bool rankedOpen = false;
    /// What each way of earning brought in over the life.
    double trade = 0;
    double industries = 0;
    double mines = 0;
    double bank = 0;
    double army = 0;
};

/// Reads the figures of the life that is ending; call while its end screen shows.
LifeFigures ReadLifeFigures();
/// The figures as `key value` pairs on one line.
std::string FormatFigures(const LifeFigures& figures);

}  // namespace autoplay
