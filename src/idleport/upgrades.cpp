// The port's purchases: ships, load and speed for port money, the harbour for talent points.
#include "foundation/language/multi_language_ctrl.h"
#include "idleport/hook_ctrl.h"
#include "idleport/hubs.h"
#include "idleport/links/links.h"
#include "idleport/screen/hook_special_up_ctrl.h"
#include "idleport/screen/hook_ui_ctrl.h"

namespace idleport {

void HookCtrl::UpShipCount() {
    const std::int32_t before = m_data.ship_countLv;
    m_data.DoUpCount();
    WriteHookSaveData();
    RefeshData();
    RefeshUI();
    // A ship joins only for a level bought, so that the sea never holds more ships than the level says.
    if (m_data.ship_countLv > before) m_shipCtrl.AddMoreShip(1);
    links::ReportShipUpgrade();
}

void HookCtrl::UpShipLoad() {
    m_data.DoUpLoad();
    WriteHookSaveData();
    RefeshData();
    RefeshUI();
    links::ReportShipUpgrade();
}

void HookCtrl::UpShipSpeed() {
    m_data.DoUpSpeed();
    WriteHookSaveData();
    RefeshData();
    RefeshUI();
    links::ReportShipUpgrade();
}

void HookCtrl::UpPortLevel() {
    const std::int32_t opened = m_data.DoUpPortLevel(extraPort_Count);
    if (opened > 0) {
        m_portCtrl.AddPort(opened, m_data.save_PortList);
        m_lineCtrl.CheckLineState(m_portCtrl);
        hubs::ShowMenuHintNow(Util::ToLanguageText("tx_ui_openMorePort"), SoundType::PopTab);
    }
    WriteHookSaveData();
    RefeshData();
    if (auto* special = m_specialCtrl.get()) special->portUp_ctrl.RefeshUI();
}

}  // namespace idleport
