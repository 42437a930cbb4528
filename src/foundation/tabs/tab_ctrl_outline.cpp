/*
 * Carries out the outlined tab's own switching and hands binding, selecting and resetting to the
 * shared group steps. The group's first show call runs Init, which gives every tab its group and
 * works out its two sizes; later calls go straight to the switch. A tab switches its page before
 * its look, so a look that cannot be painted still leaves the right page showing.
 */
#include "foundation/tabs/tab_ctrl_outline.h"

#include "foundation/tabs/tab_group_steps.h"

TabBase_OutLine::TabBase_OutLine(engine::Node* parent, std::string name, TabType_OutLine type, bool active)
    : engine::Button(parent, std::move(name), active), type(type) {}

void TabBase_OutLine::Init(TabCtrl_OutLine* p_ctrl) {
    m_ctrl = p_ctrl;
    if (!rtf) return;
    const auto size = TabLook::ReadSize(*rtf);
    normalScale = {size[0] * normalScaleMul, size[1] * normalScaleMul};
    highScale = {size[0] * highScaleMul, size[1] * highScaleMul};
}

void TabBase_OutLine::SetOutline(bool on) {
    if (!Children().empty()) Children().front()->Set("outline", on);
}

bool TabBase_OutLine::ApplyLook(bool high) {
    if (!TabGroupSteps::PaintTab(*this, high)) return false;
    if (rtf) TabLook::WriteSize(*rtf, high ? highScale : normalScale);
    return true;
}

void TabBase_OutLine::ShowContent() {
    if (objRelationCont) objRelationCont->SetActive(true);
    myEventDelegate();
    // Painting fails when the tab wants its own sprites but lacks one; size, outline and mask then
    // stay as they were.
    if (!ApplyLook(true)) return;
    // Only the group's own look carries the outlines.
    if (!tag_useSelfSpriteAndColor) SetOutline(true);
    if (imgBtnMask && m_ctrl->tag_useMask) imgBtnMask->SetActive(false);
}

void TabBase_OutLine::HideContent(bool /*selfSprite*/) {
    if (objRelationCont) objRelationCont->SetActive(false);
    if (!ApplyLook(false)) return;
    if (imgBtnMask && m_ctrl->tag_useMask) imgBtnMask->SetActive(true);
    SetOutline(false);
}

bool TabBase_OutLine::ShowCondition(TabBase_OutLine* /*targetTab*/) { return true; }
bool TabBase_OutLine::HideCondition(TabBase_OutLine* /*targetTab*/) { return true; }

void TabBase_OutLine::RtfBecomeNormalScale() { TabGroupSteps::RestoreNormal(*this, TabLook::WriteSize); }

// The false keeps each tab's existing click actions and adds the switch to them, so a second run
// would add a second switch.
void TabCtrl_OutLine::Init() { TabGroupSteps::BindTabs(*this, false); }

void TabCtrl_OutLine::ShowFirstTab() {
    if (!tag_init) {
        tag_init = true;
        Init();
    }
    TabGroupSteps::ShowFirst(*this);
}

void TabCtrl_OutLine::ShowTargetTab(TabType_OutLine type) {
    if (!tag_init) {
        tag_init = true;
        Init();
    }
    TabGroupSteps::SwitchTo(*this, type);
}

void TabCtrl_OutLine::AllBtnRtfBecomeNormalScale() { TabGroupSteps::AllToNormal(*this); }
