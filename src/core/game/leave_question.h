// The question put to a player who closes the window in the middle of a life. Nothing of a life that
// has not ended is kept when the game closes, so the player is told what would go (the hero's age and
// assets) and chooses: leave, and the game quits after its waiting saves, or stay in the life.
#pragma once

#include "engine/widgets.h"

namespace core {

class LeaveQuestion : public engine::Panel {
public:
    /// A node of the runtime's top layer, so that it stands above every popup and guide of the life.
    LeaveQuestion();
    ~LeaveQuestion() override;

    /// Whether the window may close at once; otherwise the question is shown.
    bool MayClose();
    /// Fills in the life as it stands and shows the question.
    void Ask();

    engine::Label txText{this, "txText"};
    engine::Button btnLeave{this, "btnLeave"};
    engine::Button btnStay{this, "btnStay"};
};

}  // namespace core
