// The harbour upgrade window: the harbour level, bought with talent points, opens extra harbours and
// raises all the port's income by a percentage.
#pragma once

#include <cstdint>

#include "engine/widgets.h"
#include "foundation/tabs/tab_ctrl_normal.h"

namespace idleport {

// Only pointers and references to these types appear below, so declaring them is enough here.
class HookCtrl;
class HookSpecialUpCtrl;

class HookPortUpCtrl : public engine::Panel {
public:
    explicit HookPortUpCtrl(engine::Node* parent);

    engine::Label portLv_text{this, "portLv_text"};
    // The cost label is a child of this panel, so hiding the panel at the top level hides the
    // price too. It must be declared before the label that takes its address.
    engine::Panel cost_Obj{this, "cost_Obj"};
    engine::Label upCost_text{&cost_Obj, "upCost_text"};
    engine::Label extraCount_text{this, "extraCount_text"};
    engine::Label extraAdd_text{this, "extraAdd_text"};
    engine::Button up_btn{this, "up_btn"};

    void Init(HookSpecialUpCtrl& spCtrl, HookCtrl& hookCtrl);
    void RefeshUI();
    void OnClickUp();
    void OnShown() override { RefeshUI(); }

    bool isInit = false;
    // A starting value that Init replaces with the number of rows in the level table.
    std::int32_t maxLv = 60;
    // A copy of the port's level from the last RefeshUI; the controller's data holds the real one.
    std::int32_t Lv = 1;

private:
    // Not owned. It is null until Init, and the methods that use it check for that.
    HookCtrl* m_ctrl = nullptr;
};

class HookSpecialUpCtrl : public engine::Panel {
public:
    explicit HookSpecialUpCtrl(engine::Node* parent);

    TabCtrl_Normal tabCtrl_Normal{this, "tabCtrl_Normal"};
    TabBase_Normal tabPort{&tabCtrl_Normal, "tabPort", TabType_Normal::HookPort};
    HookPortUpCtrl portUp_ctrl{this};
    engine::Button btnClose{this, "btnClose"};

    void Init(HookCtrl& hookCtrl, bool doClear);
    void InitShow();
    void OnClickClose();

    // Set by the first Init; later calls then only refresh, unless they ask to clear.
    bool isInit = false;

private:
    HookCtrl* m_ctrl = nullptr;
};

}  // namespace idleport
