// The lottery tab of the heirloom panel: the silver, gold and ad boxes, their prices and counters, the
// countdown to the next free silver box, and the reveal of what a box gave.
#pragma once

#include <string>

#include "engine/clip.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "progression/heirloom/lottery_rules.h"
#include "progression/view_support.h"

namespace core {
class MainCtrl;
}

namespace progression {

class HeirloomEntity;

// The reveal popup, shared by all three boxes; the ad box uses the silver look. ShowAni must come
// first, since it sets the box index that ChangeBoxImage reads during the clip.
class HeirloomGetItemAni : public engine::Panel {
public:
    explicit HeirloomGetItemAni(engine::Node* parent);

    void ShowAni(HeirloomEntity& entity, int pBoxIndex);
    void ChangeBoxImage();
    void Close();

    engine::Ref<HeirloomEntity> heirloomEntity;
    int boxIndex = 0;
    engine::Animator ani{this, "ani"};
    engine::Image box{this, "box"};
    engine::Image box2{this, "box2"};
    HeirloomLook look{this};
    engine::Button btnClose{this, "btnClose"};
    std::string spSilver = "heirloom/box_silver", spSilverOpen = "heirloom/box_silver_open";
    std::string spGold = "heirloom/box_gold", spGoldOpen = "heirloom/box_gold_open";
};

// The tab keeps no purse or counters of its own; it reads them from the save on each refresh. The
// free-box countdown belongs to the menu, which holds its id and its seconds.
class HeirloomLottery : public engine::Panel {
public:
    HeirloomLottery(engine::Node* parent, core::MainCtrl& menu);

    void ActSilverBox();
    void ActGoldBox();
    void ActADBox();
    /// The reward of the heirloom-box video: one silver draw.
    void ApplyADBoxReward();

    double GetSilverCost() const;
    double GetGoldCost() const;
    void UpdateUI();
    void StartUpdateHeirloomFreeTime();
    void UpdateSilverBoxFreeCostTime(float seconds);
    // Brings the stored ad cooldown up to date and either frees the button or starts the
    // countdown.
    void CheckCD();
    void OnShown() override;
    void OnHidden() override;

    // The same tables serve the label, the check and the payment, so a changed price stays
    // consistent across the three.
    LotteryRules::Costs openSilverCost = LotteryRules::kSilverCosts;
    LotteryRules::Costs openGoldCost = LotteryRules::kGoldCosts;
    int SSRMustBingo = LotteryRules::kSSRMustBingo;

    engine::Button btnSilver{this, "btnSilver"};
    engine::Button btnGold{this, "btnGold"};
    engine::Button btnAd{this, "btnAd"};
    engine::Button btnRateSilver{this, "btnRateSilver"};
    engine::Button btnRateGold{this, "btnRateGold"};
    engine::Label txSilverCost{this, "txSilverCost"};
    engine::Label txGoldCost{this, "txGoldCost"};
    engine::Label txFreeTime{this, "txFreeTime"};
    engine::Label txMustBingo{this, "txMustBingo"};
    engine::Label txADSurplus{this, "txADSurplus"};
    engine::Label txADCD{this, "txADCD", false};
    engine::Panel objRedPointFreeBox{this, "objRedPointFreeBox", false};
    /// On the menu's heirloom button.
    engine::Panel objRedPointOut;
    // Not owned. HeirloomShow sets it after construction; while it is null, a box still grants its
    // heirloom but shows no reveal.
    HeirloomGetItemAni* heirloomGetItemAni = nullptr;
    // The ad cooldown routine, or 0 when there is none.
    engine::Scheduler::Id c_openBox = 0;

private:
    HeirloomEntity* RollHeirloom(HeirloomEntity* granted, int boxIndex);
    engine::Routine CooldownCountdown();
    void AfterBox();

    core::MainCtrl& m_menu;
};

}  // namespace progression
