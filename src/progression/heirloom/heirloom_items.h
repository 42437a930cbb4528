// The list items, lists and grooves that the equip tab and the star-up tab share. Each has a role: on
// the equip tab a tap opens the item's message or the groove's heirloom; on the star-up tab a tap puts
// the item into a groove or takes it out again.
#pragma once

#include <cstdint>
#include <string>

#include "engine/clip.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "foundation/save/save_enums.h"
#include "progression/view_support.h"

namespace progression {

class HeirloomEntity;
class HeirloomEquip;
class HeirloomUpStar;

enum class HeirloomItemFuntionType { None = 0, Equip = 1, UpStar = 2 };

class HeirloomEquipItem : public engine::Panel {
public:
    HeirloomEquipItem(engine::Node* parent, HeirloomEntity& entity, HeirloomItemFuntionType type, bool index);

    void UpdateUI();
    /// The star filter of the star-up tab: -1 or the item's own star draws it plain, any other star dims
    /// and locks it.
    void UpdateUIForStar(int star);
    void Click();

    engine::Ref<HeirloomEntity> heirloomEntity;
    HeirloomItemFuntionType funtionType;
    HeirloomLook look{this};
    engine::Image bg{this, "bg"};
    engine::Panel objHasEquiped{this, "objHasEquiped", false};
    engine::Label txUpStarGrooveNo{this, "txUpStarGrooveNo"};
    engine::Panel bgMaskUpStarGroove{this, "bgMaskUpStarGroove", false};
    engine::Panel objBgMask{this, "objBgMask", false};
    engine::Panel objLock{this, "objLock", false};
    engine::Button btn{this, "btn"};
    std::string spBg_0 = "ui/scroll_tile";
    std::string spBg_1 = "ui/lantern_tab";
};

class HeirloomEquipCollection : public engine::Panel {
public:
    HeirloomEquipCollection(engine::Node* parent, HeirloomQuality quality, HeirloomItemFuntionType type);

    /// Takes the entities of its quality (a new list of every quality for ALL).
    void Init();
    /// Rebuilds the items, newest first.
    void UpdateItem();
    void ShowSameStarItem(int star);

    HeirloomQuality quality;
    HeirloomItemFuntionType heirloomItemFuntionType;
    engine::List<HeirloomEquipItem> tfContent{this, "tfContent"};
    engine::Label txEmpty{this, "txEmpty", false};
    std::vector<engine::Ref<HeirloomEntity>> listEntity;
};

class HeirloomEquipGroove_New : public engine::Panel {
public:
    HeirloomEquipGroove_New(engine::Node* parent, std::string name, HeirloomItemFuntionType type, int number);

    void SetData(HeirloomEntity* entity);
    void UpdateUI();
    void UpdateLockState_Equip();
    void Click();
    void ShowUnlockTab_Equip();

    // The animation hooks.
    void PlayUnlockAni();
    void PlayUnlockAni_Before();
    void PlayUnlockAni_After();
    void PlayAniEffect_A();
    void OverAniEffect_A();
    void OverEffectAin();
    void UpStart();

    bool tag_unlock = true;
    HeirloomItemFuntionType funtionType;
    double unlockCost = 0;
    int listNo;
    engine::Ref<HeirloomEntity> heirloomEntity;
    engine::Animator ani{this, "ani"};
    engine::Image bg{this, "bg"};
    engine::Image bgIcon{this, "bgIcon"};
    HeirloomLook look{this};
    engine::Panel objLock{this, "objLock", false};
    engine::Label txUnlockCost{&objLock, "txUnlockCost"};
    engine::Button btnUnlock{&objLock, "btnUnlock"};
    engine::Button btn{this, "btn"};

private:
    engine::Routine DelayedUpStart();
};

}  // namespace progression
