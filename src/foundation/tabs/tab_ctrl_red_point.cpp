/*
 * Switches tabs and keeps their dots and the group's summary dot in step. Showing a tab turns its
 * page on and its dot off, raises its event, paints its look and then has the group count the dots
 * again. Binding happens once, on the first start or show call, and selection itself is left to
 * the shared steps.
 */
#include "foundation/tabs/tab_ctrl_red_point.h"

#include "foundation/tabs/tab_group_steps.h"

namespace {

// Fits the two stored components to the three-component scale writer; it also serves as the write
// step when a tab is restored to normal.
void WriteFlatScale(engine::Node& node, const std::array<double, 2>& scale) {
    TabLook::WriteScale(node, {scale[0], scale[1], 0});
}

}  // namespace

TabBase_Normal_RedPoint::TabBase_Normal_RedPoint(engine::Node* parent, std::string name, TabType_Normal_RedPoint type,
                                                 bool active)
    : engine::Button(parent, std::move(name), active), type(type) {}

void TabBase_Normal_RedPoint::Init(TabCtrl_Normal_RedPoint* p_ctrl) {
    m_ctrl = p_ctrl;
    if (!rtf) return;
    const TabLook::Scale scale = TabLook::ReadScale(*rtf);
    normalScale = {scale[0] * normalScaleMul, scale[1] * normalScaleMul};
    highScale = {scale[0] * highScaleMul, scale[1] * highScaleMul};
}

bool TabBase_Normal_RedPoint::ApplyLook(bool high) {
    if (!TabGroupSteps::PaintTab(*this, high)) return false;
    if (rtf) WriteFlatScale(*rtf, high ? highScale : normalScale);
    if (imgBtnMask && m_ctrl->tag_useMask) imgBtnMask->SetActive(!high);
    return true;
}

void TabBase_Normal_RedPoint::ShowContent() {
    if (objRelationCont) objRelationCont->SetActive(true);
    // The dot goes off before the event, so a listener may raise it again and the count below will
    // see that.
    if (objRedPoint) objRedPoint->SetActive(false);
    myEventDelegate();
    if (ApplyLook(true)) m_ctrl->CheckRedPointActive();
}

void TabBase_Normal_RedPoint::HideContent(bool /*selfSprite*/) {
    if (objRelationCont) objRelationCont->SetActive(false);
    ApplyLook(false);
}

bool TabBase_Normal_RedPoint::ShowCondition(TabBase_Normal_RedPoint* /*targetTab*/) { return true; }
bool TabBase_Normal_RedPoint::HideCondition(TabBase_Normal_RedPoint* /*targetTab*/) { return true; }

void TabBase_Normal_RedPoint::RtfBecomeNormalScale() { TabGroupSteps::RestoreNormal(*this, WriteFlatScale); }

void TabCtrl_Normal_RedPoint::OnStart() {
    if (autoInit && !tag_init) {
        Init();
        ShowFirstTab();
    }
}

void TabCtrl_Normal_RedPoint::Init() {
    if (tag_init) return;
    dicTab.clear();
    // The true replaces the click actions a tab already had, so actions that must survive have to
    // be set after this.
    TabGroupSteps::BindTabs(*this, true);
    tag_init = true;
}

void TabCtrl_Normal_RedPoint::ShowFirstTab() {
    if (!tag_init) Init();
    // Showing the first tab already rechecks the summary when its look was painted; this check
    // also covers a tab whose painting failed.
    if (TabGroupSteps::ShowFirst(*this)) CheckRedPointActive();
}

void TabCtrl_Normal_RedPoint::ShowTargetTab(TabType_Normal_RedPoint type) {
    if (!tag_init) Init();
    TabGroupSteps::SwitchTo(*this, type);
}

void TabCtrl_Normal_RedPoint::AllBtnRtfBecomeNormalScale() { TabGroupSteps::AllToNormal(*this); }

void TabCtrl_Normal_RedPoint::CheckRedPointActive() {
    int on = 0;
    for (const auto& tab : btns)
        if (tab && tab->objRedPoint && tab->objRedPoint->IsActiveSelf()) ++on;
    if (on == 0 && objRedPoint) objRedPoint->SetActive(false);
}

// Leaves the summary dot alone in both directions, so a caller clearing the last dot this way must
// follow with CheckRedPointActive. Before Init the key map is empty and the call only logs.
void TabCtrl_Normal_RedPoint::SwitchTargetRedPoint(TabType_Normal_RedPoint pType, bool tag_onOrOff) {
    const auto found = dicTab.find(pType);
    if (found == dicTab.end() || !found->second->objRedPoint) {
        TabLook::LogFault("未放入指定页签或页签的红点为空");
        return;
    }
    found->second->objRedPoint->SetActive(tag_onOrOff);
}

void TabCtrl_Normal_RedPoint::HideAllRedPoint() {
    if (objRedPoint) objRedPoint->SetActive(false);
    for (const auto& tab : btns)
        if (tab && tab->objRedPoint) tab->objRedPoint->SetActive(false);
}

void TabCtrl_Normal_RedPoint::ClearAllRedPoint() {
    for (const auto& tab : btns)
        if (tab && tab->objRedPoint) tab->objRedPoint->SetActive(false);
    if (objRedPoint) objRedPoint->SetActive(false);
}
