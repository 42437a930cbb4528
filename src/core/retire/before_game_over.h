// The retirement offer: at the retirement age, five more years, free in the first life of a save, by a
// rewarded video in any later one, or for diamonds at every retirement age.
#pragma once

#include "engine/widgets.h"

namespace core {

class BeforeGameOver : public engine::Panel {
public:
    explicit BeforeGameOver(engine::Node* parent);

    void Show() { SetActive(true); }
    /// Each time the offer shows: the free option in the first life, the video option after it.
    void OnShown() override;
    void FereRetired();
    void DelayRetiredShowAd();
    void DelayRetiredCostDiamond();
    /// Declines the extra years: the end-of-life challenge when it is due, else the confirmation.
    void RetireNow();

    engine::Label txTitle{this, "txTitle"};
    engine::Button fere_btn{this, "fere_btn"};
    engine::Button ad_btn{this, "ad_btn"};
    engine::Button diamond_btn{this, "diamond_btn"};
    engine::Label txDiamondCost{&diamond_btn, "txDiamondCost"};
    engine::Button btnRetireNow{this, "btnRetireNow"};
    engine::Button btnClose{this, "btnClose"};
    /// The diamond price of five more years.
    int costDiamond = kDefaultCostDiamond;

    static constexpr int kDefaultCostDiamond = 100;
    static constexpr int kExtraYears = 5;

private:
    void Extend();
};

}  // namespace core
