#include "foundation/tabs/tab_ctrl_normal.h"

#include <stdexcept>

TabBase_Normal::TabBase_Normal(engine::Node* parent, std::string name, TabType_Normal type, bool active)
    : engine::Button(parent, std::move(name), active), type(type) {}

void TabBase_Normal::Init(TabCtrl_Normal* p_ctrl) {
    m_ctrl = p_ctrl;
    if (!rtf) return;
    const TabLook::Scale scale = TabLook::ReadScale(*rtf);
    normalScale = {scale[0] * normalScaleMul, scale[1] * normalScaleMul, 1};
    highScale = {scale[0] * highScaleMul, scale[1] * highScaleMul, 1};
}

void TabBase_Normal::ApplyLook(bool high) {
    Set("selected", high);
    if (tag_useSelfSpriteAndColor) {
        if (normalSprite.empty() || highSprite.empty()) {
            TabLook::LogFault("没有同时放入自身常亮和高亮图");
            return;
        }
        Set("sprite", high ? highSprite : normalSprite);
        if (tx) tx->SetColor(high ? txHighColor : txNormalColor);
    } else {
        const std::string& sprite = high ? m_ctrl->highSprite : m_ctrl->normalSprite;
        if (!sprite.empty()) Set("sprite", sprite);
        if (tx) tx->SetColor(high ? m_ctrl->txHighColor : m_ctrl->txNormalColor);
    }
    if (rtf) TabLook::WriteScale(*rtf, high ? highScale : normalScale);
    if (imgBtnMask && m_ctrl->tag_useMask) imgBtnMask->SetActive(!high);
}

void TabBase_Normal::ShowContent() {
    if (objRelationCont) objRelationCont->SetActive(true);
    myEventDelegate();
    ApplyLook(true);
}

void TabBase_Normal::HideContent(bool /*selfSprite*/) {
    if (objRelationCont) objRelationCont->SetActive(false);
    ApplyLook(false);
}

bool TabBase_Normal::ShowCondition(TabBase_Normal* /*targetTab*/) { return true; }
bool TabBase_Normal::HideCondition(TabBase_Normal* /*targetTab*/) { return true; }

void TabBase_Normal::RtfBecomeNormalScale() {
    if (!rtf) {
        TabLook::LogFault(Name() + "的RectTranform为空，请添加");
        return;
    }
    TabLook::WriteScale(*rtf, normalScale);
}

void TabCtrl_Normal::OnStart() {
    if (autoInit && !tag_init) {
        Init();
        ShowFirstTab();
    }
}

void TabCtrl_Normal::Init() {
    if (tag_init) return;
    dicTab.clear();
    const engine::Ref<TabCtrl_Normal> self(this);
    for (const auto& tab : btns) {
        if (!tab) continue;
        tab->Init(this);
        const TabType_Normal key = tab->type;
        tab->onClick.Set([self, key] {
            if (self) self->ShowTargetTab(key);
        });
        dicTab[key] = tab.get();
    }
    tag_init = true;
    curTab = btns.empty() ? nullptr : btns.front().get();
}

void TabCtrl_Normal::LogEmpty() const { TabLook::LogFault(Name() + " 的页签控制器页签按钮List为空，请放入页签按钮"); }

void TabCtrl_Normal::ShowFirstTab() {
    if (!tag_init) Init();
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

void TabCtrl_Normal::ShowTargetTab(TabType_Normal type) {
    if (!tag_init) Init();
    if (dicTab.empty()) {
        LogEmpty();
        return;
    }
    const auto found = dicTab.find(type);
    if (found == dicTab.end()) throw std::out_of_range(Name() + " 没有页签 " + std::to_string(static_cast<int>(type)));
    TabBase_Normal* target = found->second;
    if (curTab && !curTab->HideCondition(target)) return;
    if (!target->ShowCondition(target)) return;
    target->ShowContent();
    curTab = target;
    for (const auto& tab : btns)
        if (tab && tab.get() != target) tab->HideContent(false);
}

void TabCtrl_Normal::HideAll() {
    // A group hidden before it ever showed (the business bar of a new life) has no controller on its
    // tabs yet to take their look from.
    if (!tag_init) Init();
    for (const auto& tab : btns)
        if (tab) tab->HideContent(false);
}

void TabCtrl_Normal::AllBtnRtfBecomeNormalScale() {
    if (btns.empty()) {
        TabLook::LogFault("现页签按钮集合为空，请添加页签按钮");
        return;
    }
    for (const auto& tab : btns) {
        if (!tab) continue;
        tab->RtfBecomeNormalScale();
        tab->HideContent(false);
    }
}
