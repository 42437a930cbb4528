#include "foundation/tabs/tab_ctrl_outline.h"

#include <stdexcept>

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
    Set("selected", high);
    if (tag_useSelfSpriteAndColor) {
        if (normalSprite.empty() || highSprite.empty()) {
            TabLook::LogFault("没有同时放入自身常亮和高亮图");
            return false;
        }
        Set("sprite", high ? highSprite : normalSprite);
        if (tx) tx->SetColor(high ? txHighColor : txNormalColor);
    } else {
        const std::string& sprite = high ? m_ctrl->highSprite : m_ctrl->normalSprite;
        if (!sprite.empty()) Set("sprite", sprite);
        if (tx) tx->SetColor(high ? m_ctrl->txHighColor : m_ctrl->txNormalColor);
    }
    if (rtf) TabLook::WriteSize(*rtf, high ? highScale : normalScale);
    return true;
}

void TabBase_OutLine::ShowContent() {
    if (objRelationCont) objRelationCont->SetActive(true);
    myEventDelegate();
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

void TabBase_OutLine::RtfBecomeNormalScale() {
    if (!rtf) {
        TabLook::LogFault(Name() + "的RectTranform为空，请添加");
        return;
    }
    TabLook::WriteSize(*rtf, normalScale);
}

void TabCtrl_OutLine::Init() {
    const engine::Ref<TabCtrl_OutLine> self(this);
    for (const auto& tab : btns) {
        if (!tab) continue;
        tab->Init(this);
        const TabType_OutLine key = tab->type;
        tab->onClick.Add([self, key] {
            if (self) self->ShowTargetTab(key);
        });
        dicTab[key] = tab.get();
    }
    curTab = btns.empty() ? nullptr : btns.front().get();
}

void TabCtrl_OutLine::LogEmpty() const { TabLook::LogFault(Name() + " 的页签控制器页签按钮List为空，请放入页签按钮"); }

void TabCtrl_OutLine::ShowFirstTab() {
    if (!tag_init) {
        tag_init = true;
        Init();
    }
    if (!curTab) {
        LogEmpty();
        return;
    }
    for (std::size_t i = 0; i < btns.size(); ++i) {
        if (!btns[i]) continue;
        if (i == 0) {
            btns[i]->ShowContent();
        } else {
            btns[i]->HideContent(false);
        }
    }
    curTab = btns.front().get();
}

void TabCtrl_OutLine::ShowTargetTab(TabType_OutLine type) {
    if (!tag_init) {
        tag_init = true;
        Init();
    }
    if (dicTab.empty()) {
        LogEmpty();
        return;
    }
    const auto found = dicTab.find(type);
    if (found == dicTab.end()) throw std::out_of_range(Name() + " 没有页签 " + std::to_string(static_cast<int>(type)));
    TabBase_OutLine* target = found->second;
    if (curTab && !curTab->HideCondition(target)) return;
    if (!target->ShowCondition(target)) return;
    target->ShowContent();
    curTab = target;
    for (const auto& tab : btns)
        if (tab && tab.get() != target) tab->HideContent(false);
}

void TabCtrl_OutLine::AllBtnRtfBecomeNormalScale() {
    if (btns.empty()) {
        TabLook::LogFault("现页签按钮集合为空，请添加页签按钮");
        return;
    }
    for (const auto& tab : btns)
        if (tab) tab->RtfBecomeNormalScale();
    for (const auto& tab : btns)
        if (tab) tab->HideContent(false);
}
