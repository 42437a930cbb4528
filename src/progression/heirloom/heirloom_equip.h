// The equip tab of the heirloom panel: the owned heirlooms in lists by quality, and three grooves. The
// first groove is open from the start, the other two are bought with diamonds; what the grooves hold is
// what every later life wears.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/widgets.h"
#include "foundation/tabs/tab_ctrl_normal.h"
#include "progression/heirloom/heirloom_items.h"

namespace progression {

class HeirloomEquip;

/// The dialog that opens a locked groove for diamonds.
class HeirloomUnlockGroove_Equip : public engine::Panel {
public:
    explicit HeirloomUnlockGroove_Equip(engine::Node* parent);

    void Init(HeirloomEquipGroove_New& groove);
    void Unlock();

    engine::Label txCost{this, "txCost"};
    engine::Button btnOK{this, "btnOK"};
    engine::Button btnClose{this, "btnClose"};
    engine::Ref<HeirloomEquipGroove_New> curEquipGroove_New;
};

/// The message of one list item: its skill, and the equip or discharge button.
class HeirloomEquipItemMsg : public engine::Panel {
public:
    explicit HeirloomEquipItemMsg(engine::Node* parent);

    void Init(HeirloomEquipItem& item, bool tag_groove);
    void UpdateUI();
    void Click_Equip();
    void Click_Discharge();

    engine::Ref<HeirloomEquipItem> heirloomEquipItem;
    engine::Ref<HeirloomEntity> heirloomEntity;
    bool tag_groove = false;
    bool tag_noRoom = false;
    HeirloomLook look{this};
    engine::Label txSkill{this, "txSkill"};
    engine::Button btnEquip{this, "btnEquip"};
    engine::Button objBtnDischarge{this, "objBtnDischarge"};
    engine::Button btnClose{this, "btnClose"};
};

class HeirloomEquip : public engine::Panel {
public:
    static constexpr int grooveCount = 3;

    explicit HeirloomEquip(engine::Node* parent);
    ~HeirloomEquip() override;

    void Init();
    void UpdateCollection(HeirloomQuality quality);
    void UpdateAllCollection();
    void UpdateGrooveUnlockState();
    void UpdateGrooveData();
    /// The lowest open, empty groove, -1 when none.
    int GetFreeGrooveIndex() const;
    bool CheckSameEquip(const HeirloomEquipItem& item) const;
    void ChooseItem_New(HeirloomEquipItem& item);
    void DischargeItem_New(HeirloomEquipItem& item);
    /// What each groove holds: an instance number, -1 when empty.
    std::vector<std::int32_t> GrooveContents() const;
    /// Showing the tab: the skill line emptied, the first list shown.
    void OnShown() override;

    std::array<double, 3> listUnlockGrooveCost{0, 200, 200};
    engine::Panel grooves{this, "grooves"};
    std::array<std::unique_ptr<HeirloomEquipGroove_New>, 3> listHeirloomEquipGrooves_New;
    TabCtrl_Normal tabCtrl_Normal{this, "tabs"};
    std::vector<std::unique_ptr<TabBase_Normal>> tabButtons;
    std::vector<std::unique_ptr<HeirloomEquipCollection>> listCollection;
    HeirloomUnlockGroove_Equip heirloomUnlockGroove_Equip;
    engine::Panel objGrooveMask{this, "objGrooveMask", false};
    engine::Label txSkillDiscribe{this, "txSkillDiscribe"};

    HeirloomEquipCollection* Collection(HeirloomQuality quality) const;

private:
    void AfterEquipChange(HeirloomEntity& entity, HeirloomEquipGroove_New& groove);
};

/// The order of the list tabs: every quality first, then N to SSR.
inline constexpr std::array<HeirloomQuality, 5> kListQualities{
    HeirloomQuality::ALL, HeirloomQuality::N, HeirloomQuality::R, HeirloomQuality::SR, HeirloomQuality::SSR};
TabType_Normal TabOfQuality(HeirloomQuality quality);
std::string QualityTabText(HeirloomQuality quality);

}  // namespace progression
