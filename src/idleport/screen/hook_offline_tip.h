// The menu's popup of the income earned while away: the amount, the time it covers, the next level
// reward to look forward to, and a video that adds twice the amount more.
#pragma once

#include <string>

#include "engine/widgets.h"
#include "foundation/anim/point_to_point_ani.h"

namespace idleport {

class HookOfflineTip : public engine::Panel {
public:
    explicit HookOfflineTip(engine::Node* parent);

    engine::Label income_text{this, "income_text"};
    engine::Label time_text{this, "time_text"};
    engine::Panel award{this, "award"};
    engine::Image img_Award{&award, "img_Award"};
    engine::Label text_Award_Name{&award, "text_Award_Name"};
    engine::Button btnAD{this, "btnAD"};
    engine::Button btnClose{this, "btnClose"};
    /// Where the coins fly to; the port moves it before they leave.
    engine::Panel coinTarget{this, "coinTarget"};
    /// The coins leave as the popup closes, so they belong to the menu, which stays shown while they fly.
    PointToPointAniCtrl ani;

    double income = 0;
    double adIncome = 0;
    /// The seconds away, set by the menu's chain when it queues the popup.
    float times = 0;

    void Init(double t_income);
    void ShowNextLevelAward();
    void OnClickAD();
    /// The video's reward: twice the amount more, so three times in all.
    void DoubleOffIncome();
    void OnClickClose();

    /// Coins by the amount: more for larger sums.
    static int CoinCount(double amount);
};

}  // namespace idleport
