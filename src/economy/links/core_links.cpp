// The life screen's bars of system buttons, as the economy calls them: the business panel hands the
// screen back to the normal bar, and its panels open the normal bar's tabs.
#include "core/game/game_ctrl.h"
#include "economy/links/links.h"
#include "foundation/tabs/tab_ctrl_normal.h"

namespace economy::links {

void ShowNormalSysBar() {
    auto* hub = core::GameCtrl::instance.get();
    if (!hub) return;
    // Switching from the business state flips the bars back to the normal one, whichever was up.
    hub->sysBtnState = core::SysBtnState::BBCGame;
    hub->ChangeSysBtnState();
}

TabCtrl_Normal* NormalSysTabs() {
    auto* hub = core::GameCtrl::instance.get();
    return hub ? hub->m_systemController : nullptr;
}

}  // namespace economy::links
