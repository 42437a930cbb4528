/*
 * Runs a group of tab buttons: the controller binds the tabs once, then shows, switches or hides
 * them through the shared TabGroupSteps. Each tab toggles its related content and its own look.
 * The controller's entry points run Init on demand, since a tab's look depends on its controller.
 */
#include "foundation/tabs/tab_ctrl_normal.h"

#include "foundation/tabs/tab_group_steps.h"

TabBase_Normal::TabBase_Normal(engine::Node* parent, std::string name, TabType_Normal type, bool active)
    : engine::Button(parent, std::move(name), active), type(type) {}

void TabBase_Normal::Init(TabCtrl_Normal* p_ctrl) {
    m_ctrl = p_ctrl;
    if (!rtf) return;
    // Both scales derive from the scale at this moment. Running this again on an enlarged tab
    // would multiply the enlarged scale once more.
    const TabLook::Scale scale = TabLook::ReadScale(*rtf);
    normalScale = {scale[0] * normalScaleMul, scale[1] * normalScaleMul, 1};
    highScale = {scale[0] * highScaleMul, scale[1] * highScaleMul, 1};
}

void TabBase_Normal::ApplyLook(bool high) {
    if (!TabGroupSteps::PaintTab(*this, high)) return;
    if (rtf) TabLook::WriteScale(*rtf, high ? highScale : normalScale);
    // The mask shows only on tabs that are not highlighted, and only if the controller uses masks.
    if (imgBtnMask && m_ctrl->tag_useMask) imgBtnMask->SetActive(!high);
}

void TabBase_Normal::ShowContent() {
    if (objRelationCont) objRelationCont->SetActive(true);
    // Runs after the related content is activated, so handlers find it active.
    myEventDelegate();
    ApplyLook(true);
}

void TabBase_Normal::HideContent(bool /*selfSprite*/) {
    if (objRelationCont) objRelationCont->SetActive(false);
    ApplyLook(false);
}

bool TabBase_Normal::ShowCondition(TabBase_Normal* /*targetTab*/) { return true; }
bool TabBase_Normal::HideCondition(TabBase_Normal* /*targetTab*/) { return true; }

void TabBase_Normal::RtfBecomeNormalScale() { TabGroupSteps::RestoreNormal(*this, TabLook::WriteScale); }

void TabCtrl_Normal::OnStart() {
    // Once the group is initialised, starting it does not replace a tab already chosen with the
    // first one.
    if (autoInit && !tag_init) {
        Init();
        ShowFirstTab();
    }
}

void TabCtrl_Normal::Init() {
    if (tag_init) return;
    dicTab.clear();
    TabGroupSteps::BindTabs(*this, true);
    tag_init = true;
}

void TabCtrl_Normal::ShowFirstTab() {
    if (!tag_init) Init();
    TabGroupSteps::ShowFirst(*this);
}

void TabCtrl_Normal::ShowTargetTab(TabType_Normal type) {
    if (!tag_init) Init();
    TabGroupSteps::SwitchTo(*this, type);
}

void TabCtrl_Normal::HideAll() {
    // A group hidden before it ever showed (the business bar of a new life) has no controller on its
    // tabs yet to take their look from.
    if (!tag_init) Init();
    // Empty slots in the list are skipped.
    for (const auto& tab : btns)
        if (tab) tab->HideContent(false);
}

void TabCtrl_Normal::AllBtnRtfBecomeNormalScale() { TabGroupSteps::AllToNormal(*this); }
