// The in-game rule tip of a scenario: the season row's rule text.
#pragma once

#include "engine/widgets.h"
#include "events/common/event_types.h"

namespace events {

class DramaTip : public engine::Panel {
public:
    explicit DramaTip(engine::Node* parent);

    Drama_Season curSeason = Drama_Season::None;
    /// Set on the scene; code never writes it.
    engine::Label txRule{this, "txRule"};
    engine::Label txDes{this, "txDes"};
    /// The season's view-only rank list, for the seasons whose button opens only this tip.
    engine::Button btnRanklist{this, "btnRanklist"};
    engine::Button btnClose{this, "btnClose"};

    void Show(Drama_Season season);
    void UpdateUI();
    void Close();
};

}  // namespace events
