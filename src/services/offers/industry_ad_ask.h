// The industry doubling of a life: once a life, a video pays this year's industry income a second time.
#pragma once

#include "engine/clip.h"
#include "engine/widgets.h"

namespace services {

class IndustryADAsk : public engine::Panel {
public:
    explicit IndustryADAsk(engine::Node* parent);

    static inline engine::Ref<IndustryADAsk> instance;

    /// At a life's start: no video button in first-play mode.
    void HideADBtn();
    /// The industry board's video button.
    void Show();
    void UpdateUI();
    void UpdateUI_ADsurplus();
    void WatchAD();
    void RewardAD();
    bool IsShowAD() const { return hasWatchAD < adAllowTime; }
    void OnClickClose();

    /// The industry board's video button; the board sets it when it is built.
    engine::Ref<engine::Node> objBtn;
    engine::Label txTitle{this, "txTitle"};
    engine::Label txSurplusAD{this, "txSurplusAD"};
    engine::Button btnWatch{this, "btnWatch"};
    engine::Button btnClose{this, "btnClose"};
    engine::Animator psMoneyRain6;

    int adAllowTime = 1;
    int hasWatchAD = 0;

private:
    double YearIncome() const;
};

}  // namespace services
