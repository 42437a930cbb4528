// The idle port, as the platform services call it.
#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/scenes/main_scene.h"
#include "idleport/hook_ctrl.h"
#include "idleport/screen/guid_hook.h"
#include "idleport/screen/hook_offline_tip.h"
#include "idleport/screen/hook_screen.h"
#include "idleport/screen/hook_ui_ctrl.h"
#include "idleport/wheel/the_lucky_roller.h"
#include "services/links/links.h"

namespace services::links {

namespace {

/// The port once it is set up in this process; its rewards act on nothing before that.
idleport::HookCtrl* Port() {
    // An existing port is not enough: until tag_init is set it is treated as absent, so rewards
    // arriving earlier are dropped.
    auto* port = idleport::HookCtrl::_instance();
    return port && port->tag_init ? port : nullptr;
}

}  // namespace

void HookAdGetTime(int seconds) {
    if (auto* port = Port()) port->AdGetTime(static_cast<float>(seconds));
}

// Read without Port(), so it also answers before the port is set up.
double HookBoostRemaining() { return idleport::HookCtrl::adTime_remain().Get(); }

void HookOfflineDouble() {
    auto* hints = core::MainHintCtrl::instance.get();
    // Needs both a set-up port and the menu's offline window, which does the doubling itself.
    if (Port() && hints && hints->m_HookOfflineTip) hints->m_HookOfflineTip->DoubleOffIncome();
}

void HookAddIncome(double income) {
    auto* port = Port();
    if (!port) return;
    port->m_data.AddIncome(income);
    // The income is added even when the port has no interface; the refresh only brings the shown
    // figures up to date.
    if (auto* ui = port->m_UICtrl.get()) ui->RefeshUI();
}

void HookReward30Income(int minutes) {
    if (auto* port = Port()) port->AD_Reward30Income(minutes);
}

void HookGuideContinue() { idleport::Guid_Hook::CheckContinueIfAny(); }

std::optional<bool> HookCoinsToScreen() {
    auto* port = Port();
    // No value means no port, which differs from false: FlyCoins then skips the flight.
    if (!port) return std::nullopt;
    return port->GetShowState();
}

engine::Node* HookWheelButtonPlace(core::MainScene& menu) {
    // Null when the menu has no such screen, and AddServicesMainParts then puts the button on the
    // scene itself. The port screen must therefore be added first.
    auto* screen = dynamic_cast<idleport::HookScreen*>(menu.Find("hookScreen"));
    return screen ? &screen->ui.ad30_Place : nullptr;
}

std::unique_ptr<engine::Node> MakeHookWheel(engine::Node& parent) {
    return std::make_unique<idleport::TheLuckyRoller>(&parent);
}

void HookWheelInit(engine::Node* wheel) {
    if (auto* roller = dynamic_cast<idleport::TheLuckyRoller*>(wheel)) roller->Init();
}

void HookWheelSpin(engine::Node* wheel, int result, std::function<void()> stopped) {
    auto* roller = dynamic_cast<idleport::TheLuckyRoller*>(wheel);
    if (!roller) {
        // Without a wheel the spin counts as stopped at once, inside this call, so the player
        // still gets the drawn reward.
        if (stopped) stopped();
        return;
    }
    roller->OnRoll(static_cast<idleport::Rt_Result>(result), std::move(stopped));
}

}  // namespace services::links
