// The port screen of the menu: the sea map with its harbours, routes and ships, the main panel, the
// income tips, the harbour upgrade and reward windows and the tutorial. It binds to the port's
// controller when the menu is built and draws nothing until the port button opens it.
#pragma once

#include "engine/widgets.h"
#include "idleport/rewards/hook_reward_ctrl.h"
#include "idleport/screen/guid_hook.h"
#include "idleport/screen/hook_ani_ctrl.h"
#include "idleport/screen/hook_map_view.h"
#include "idleport/screen/hook_special_up_ctrl.h"
#include "idleport/screen/hook_ui_ctrl.h"

namespace idleport {

class HookScreen : public engine::Panel {
public:
    explicit HookScreen(engine::Node* parent);

    HookMapView map{this};
    HookAniCtrl tips{this};
    HookUICtrl ui{this};
    engine::Button btnClose{this, "btnClose"};
    HookSpecialUpCtrl specialUp{this};
    HookRewardCtrl rewards{this};
    Guid_Hook guide{this};
};

}  // namespace idleport
