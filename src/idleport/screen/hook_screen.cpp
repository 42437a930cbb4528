#include "idleport/screen/hook_screen.h"

#include "idleport/hook_ctrl.h"
#include "idleport/links/links.h"

namespace idleport {

HookScreen::HookScreen(engine::Node* parent) : engine::Panel(parent, "hookScreen", false) {
    Set("view", std::string("HookScreen"));
    // The port screen covers the menu: a tap cannot pass through the sea to the menu's buttons.
    SetModal(true);
    btnClose.onClick.Add([] {
        if (auto* port = HookCtrl::_instance()) port->OnClickClose();
    });
    // The tutorial lifts load, speed and count, then the boost button with the offer's own button.
    guide.SetTargets({{&ui.loadLv_btn}, {&ui.speedLv_btn}, {&ui.countLv_btn}, {&ui.adTime_btn}});
    HookCtrl::Instance().BindScreen(*this);
}

}  // namespace idleport
