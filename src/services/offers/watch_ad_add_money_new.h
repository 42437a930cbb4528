// The age-milestone gift of a life: at 20, 30, 40 and 50 the year's message chain stops at an offer of a
// fixed sum and a share of the assets, free in the first life and for a video afterwards.
#pragma once

#include <string>

#include "engine/clip.h"
#include "engine/widgets.h"

namespace services {

class WatchADAddMoneyNew : public engine::Panel {
public:
    explicit WatchADAddMoneyNew(engine::Node* parent);

    static inline engine::Ref<WatchADAddMoneyNew> instance;

    /// At a milestone age, once a year: shows the offer and answers true (the chain stops there).
    bool CheckAppear();
    void ShowMsg();
    void UpdateData();
    void WatchAdAddMoney();
    /// Pays the gift (the free button, and the video's reward).
    void RewardWithoutAD();
    void OnClickClose();

    engine::Image icon{this, "icon"};
    engine::Label txAddMoney{this, "txAddMoney"};
    engine::Button btnWatch{this, "btnWatch"};
    engine::Button objBtnNoAD{this, "objBtnNoAD"};
    engine::Button btnClose{this, "btnClose"};
    /// The money rain after the gift; outside the panel, so that it plays once the panel is gone.
    engine::Animator psMoneyRain6;

    /// The milestone test has run this year; the year turn clears it.
    bool tag_hasTrig = false;
    double showMoney = 100000;
    float rate = 0.06f;
    double addAllMoney = 0;
    /// Which milestone: 1 for 50, 2 for 40, 3 for 30, 4 for 20.
    int index = 3;
    std::string spGrowUp = "services/milestone_grow_up";
    std::string spAdult = "services/milestone_adult";
    std::string spTarget = spAdult;
};

}  // namespace services
