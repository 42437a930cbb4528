// The star-up tab of the heirloom panel: a target and its materials, all of one star, go into the
// grooves; a confirmed star-up raises the target one star and eats the materials. Only heirlooms of the
// star that the filled grooves share can be placed, and each confirmed star-up happens exactly once,
// whether the button leads to it at once or through the effect.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/clip.h"
#include "engine/widgets.h"
#include "foundation/tabs/tab_ctrl_normal.h"
#include "progression/heirloom/heirloom_items.h"

namespace progression {

class HeirloomUpStarHint : public engine::Panel {
public:
    explicit HeirloomUpStarHint(engine::Node* parent);
    void Init(HeirloomEntity& entity);

    engine::Panel before{this, "before"};
    HeirloomLook lookBefore{&before};
    engine::Panel after{this, "after"};
    HeirloomLook lookAfter{&after};
    engine::Label txDiscribe{this, "txDiscribe"};
    engine::Button btnClose{this, "btnClose"};
};

class HeirloomUpStar : public engine::Panel {
public:
    static constexpr int kGrooves = 3;

    explicit HeirloomUpStar(engine::Node* parent);

    void Init();
    void UpdateCollection(HeirloomQuality quality);
    void UpdateAllCollection();
    void CheckTip();
    void ChooseItem_New(HeirloomEquipItem& item);
    void ShowAllSameStarItem(int star);
    bool AllGroovesEmpty() const;
    /// The star-up button.
    void CheckUpStar();
    /// The star-up of the filled grooves; once per confirmed star-up.
    void ActUpStar();
    /// The effect's end: the star-up it was started for.
    void UpStartFromEffect();
    void OverAniEffect_A();
    void ClearChoose();
    void OnShown() override;

    int curStarLv = -1;
    engine::Panel grooves{this, "grooves"};
    std::array<std::unique_ptr<HeirloomEquipGroove_New>, kGrooves> listHeirloomEquipGrooves_New;
    TabCtrl_Normal tabCtrl_Normal{this, "tabs"};
    std::vector<std::unique_ptr<TabBase_Normal>> tabButtons;
    std::vector<std::unique_ptr<HeirloomEquipCollection>> listCollection;
    engine::Label txTip{this, "txTip"};
    engine::Button btnUpStar{this, "btnUpStar"};
    /// Asks before equipped heirlooms are eaten.
    engine::Panel objCostEquipedItemAskTab{this, "objCostEquipedItemAskTab", false};
    engine::Label txAsk{&objCostEquipedItemAskTab, "txAsk"};
    engine::Button btnAskOK{&objCostEquipedItemAskTab, "btnAskOK"};
    engine::Button btnAskCancel{&objCostEquipedItemAskTab, "btnAskCancel"};
    HeirloomUpStarHint heirloomUpStarHint;
    /// The effect over the panel while the grooves' effect plays.
    engine::Panel objEffect{this, "objEffect", false};

    HeirloomEquipCollection* Collection(HeirloomQuality quality) const;

private:
    /// Starts the effect of a confirmed star-up; the star-up follows when it ends.
    void StartEffect();
    HeirloomEntity* Target() const;
    std::vector<HeirloomEntity*> Materials() const;
    std::vector<HeirloomEntity*> Placed() const;

    bool m_pending = false;
};

}  // namespace progression
