/*
 * Shows the harbour level with its price and effects, and passes an upgrade on to the port's
 * controller. The window handles opening, closing and its tab, while the inner panel reads the
 * controller's data on each RefeshUI and keeps only the level and its limit for the button. Init
 * has to hand over the controller before the panel can show or buy anything.
 */
#include "idleport/screen/hook_special_up_ctrl.h"

#include "engine/numbers.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"
#include "foundation/tables/util_convert.h"
#include "idleport/hook_ctrl.h"
#include "idleport/hubs.h"
#include "idleport/tables/level_tables.h"

namespace idleport {

HookPortUpCtrl::HookPortUpCtrl(engine::Node* parent) : engine::Panel(parent, "portUp_ctrl") {
    up_btn.Set("text", Util::ToLanguageText("hook_harbour_up"));
    portLv_text.Set("caption", Util::ToLanguageText("hook_harbour_level"));
    upCost_text.Set("caption", Util::ToLanguageText("hook_harbour_cost"));
    extraCount_text.Set("caption", Util::ToLanguageText("hook_harbour_extra"));
    extraAdd_text.Set("caption", Util::ToLanguageText("hook_harbour_bonus"));
    Set("note", Util::ToLanguageText("hook_harbour_note"));
    up_btn.onClick.Add([this] { OnClickUp(); });
}

void HookPortUpCtrl::Init(HookSpecialUpCtrl&, HookCtrl& hookCtrl) {
    m_ctrl = &hookCtrl;
    // The table has one row per level, so its row count is the highest level. It is set before
    // RefeshUI, which compares against it.
    maxLv = static_cast<std::int32_t>(HookPortLevelDBModel::Instance().GetList().size());
    isInit = true;
    RefeshUI();
}

void HookPortUpCtrl::RefeshUI() {
    // The panel can be shown before Init has run, and OnShown calls this method then too.
    if (!m_ctrl) return;
    const auto& data = m_ctrl->m_data;
    Lv = data.port_Lv;
    portLv_text.SetText(std::to_string(Lv));
    upCost_text.SetText(Util::NumFormat3(data.GetUpPortLv()));
    extraCount_text.SetText(std::to_string(m_ctrl->extraPort_Count));
    extraAdd_text.SetText(engine::FormatDouble(m_ctrl->extraAdd) + "%");
    const bool more = Lv < maxLv;
    up_btn.SetActive(more);
    // The button depends on the level alone. A player short of points can still tap it and is told
    // so by OnClickUp; "affordable" is just a property for the view.
    up_btn.SetInteractable(more);
    cost_Obj.SetActive(more);
    // The price is taken from the label, so the label must be set first.
    up_btn.Set("price", upCost_text.GetText());
    up_btn.Set("affordable", PlayerPrfsTools::PlayData().talentPoint >= data.GetUpPortLv());
}

void HookPortUpCtrl::OnClickUp() {
    // Lv is the value of the last RefeshUI, so this check is only as fresh as the display.
    if (!m_ctrl || Lv >= maxLv) return;
    if (PlayerPrfsTools::PlayData().talentPoint >= m_ctrl->m_data.GetUpPortLv()) {
        m_ctrl->UpPortLevel();
    } else {
        hubs::ShowTalentNotEnoughNow();
    }
}

HookSpecialUpCtrl::HookSpecialUpCtrl(engine::Node* parent) : engine::Panel(parent, "specialUp", false) {
    SetModal(true);
    SetLayer(engine::layer::kPopup);
    Set("title", Util::ToLanguageText("hook_harbour_title"));
    tabPort.Set("text", Util::ToLanguageText("hook_harbour_tab"));
    tabCtrl_Normal.btns = {&tabPort};
    // This ties the tab to its content, which InitShow brings up through ShowFirstTab.
    tabPort.objRelationCont = &portUp_ctrl;
    btnClose.onClick.Add([this] { OnClickClose(); });
}

void HookSpecialUpCtrl::Init(HookCtrl& hookCtrl, bool doClear) {
    m_ctrl = &hookCtrl;
    // A repeated call only refreshes the panel, which keeps the controller from its last full
    // Init. Passing doClear hands over the controller and counts the levels again.
    if (isInit && !doClear) {
        portUp_ctrl.RefeshUI();
        return;
    }
    isInit = true;
    portUp_ctrl.Init(*this, hookCtrl);
}

void HookSpecialUpCtrl::InitShow() {
    SoundCtrl::instance().Play(SoundType::Click);
    tabCtrl_Normal.ShowFirstTab();
    SetActive(true);
    // The level and the talent points may have changed since the window was last open, so the
    // values are read again.
    portUp_ctrl.RefeshUI();
}

void HookSpecialUpCtrl::OnClickClose() {
    SoundCtrl::instance().Play(SoundType::Close);
    SetActive(false);
}

}  // namespace idleport
