// The cash gift of a life: five times a life, a video (or a few diamonds) pays a fixed sum and a share
// of the hero's assets, both falling with every use.
#pragma once

#include "engine/widgets.h"

namespace services {

/// Which of the five money videos of a life comes next, 0 for the first, by the uses left (5 at a
/// life's start); outside 0 to 4 when none of the five is left.
inline int MoneyVideoTurn(int usesLeft) { return 5 - usesLeft; }

/// The life screen's button that opens the offer, with the uses left.
class AddMoneyButton : public engine::Button {
public:
    explicit AddMoneyButton(engine::Node* parent);
    engine::Label txContent_Count{this, "txContent_Count"};
};

class WatchADAddMoney : public engine::Panel {
public:
    WatchADAddMoney(engine::Node* parent, AddMoneyButton& opener);
    ~WatchADAddMoney() override;

    static inline engine::Ref<WatchADAddMoney> instance;

    void ShowMsg();
    void UpdateData();
    void WatchAdAddMoney();
    /// Asks for the video without the limit test (bound to nothing).
    void NotMoneyWatchADAddMoney();
    void CostDiamondAddMoney();
    void UpdateUI_Count();
    void OnClickClose();

    engine::Label txAddMoney{this, "txAddMoney"};
    engine::Button btnWatch{this, "btnWatch"};
    engine::Button btnDiamond{this, "btnDiamond"};
    engine::Label txAddMoneyCostDia{&btnDiamond, "txAddMoneyCostDia"};
    engine::Button btnClose{this, "btnClose"};

    double showMoney = 0;
    float rate = 0.01f;
    double addAllMoney = 0;
    int costDiamond = 0;

private:
    AddMoneyButton& m_opener;
};

}  // namespace services
