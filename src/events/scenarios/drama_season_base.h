// What the four season behaviours share: the two begin-game hooks, and the tip and rank-list buttons
// that every season offers. A season object exists in every life; only the current season runs.
#pragma once

#include <string>

#include "engine/widgets.h"
#include "events/common/event_types.h"

namespace events {

class DramaCtrl;
class DramaSeasonData;

class DramaSeasonBase : public engine::Panel {
public:
    DramaSeasonBase(engine::Node* parent, std::string name, Drama_Season season);

    DramaCtrl* dramaCtrl = nullptr;
    /// Not used by the seasons.
    const DramaSeasonData* seasonData = nullptr;
    /// The age icon of the life screen in this season; empty keeps the normal one.
    std::string spAge;

    Drama_Season Season() const { return m_season; }

    /// Rule flags and per-life tables, before the life is built. Overrides call this first.
    virtual void BeforeGameInit();
    /// Start values after the life is built. Overrides call this first.
    virtual void AfterGameInit();

    /// The rule tip of this season.
    void ShowTip();
    /// The view-only rank list of this season.
    void ShowNoRewardRanklist();

protected:
    /// The scenario introduction's text, from the season row's `openTx` (S2 to S4 fill in the cash).
    void SetIntroduction(bool withCash);

private:
    Drama_Season m_season;
};

}  // namespace events
