#include "foundation/tabs/tab_ctrl_red_point.h"

#include <stdexcept>

namespace {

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
    if (rtf) WriteFlatScale(*rtf, high ? highScale : normalScale);
    if (imgBtnMask && m_ctrl->tag_useMask) imgBtnMask->SetActive(!high);
    return true;
}

void TabBase_Normal_RedPoint::ShowContent() {
    if (objRelationCont) objRelationCont->SetActive(true);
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

void TabBase_Normal_RedPoint::RtfBecomeNormalScale() {
    if (!rtf) {
        TabLook::LogFault(Name() + "的RectTranform为空，请添加");
        return;
    }
    WriteFlatScale(*rtf, normalScale);
}

void TabCtrl_Normal_RedPoint::OnStart() {
    if (autoInit && !tag_init) {
        Init();
        ShowFirstTab();
    }
}

void TabCtrl_Normal_RedPoint::Init() {
    if (tag_init) return;
    dicTab.clear();
    const engine::Ref<TabCtrl_Normal_RedPoint> self(this);
    for (const auto& tab : btns) {
        if (!tab) continue;
        tab->Init(this);
        const TabType_Normal_RedPoint key = tab->type;
        tab->onClick.Set([self, key] {
            if (self) self->ShowTargetTab(key);
        });
        dicTab[key] = tab.get();
    }
    tag_init = true;
    curTab = btns.empty() ? nullptr : btns.front().get();
}

void TabCtrl_Normal_RedPoint::LogEmpty() const {
    TabLook::LogFault(Name() + " 的页签控制器页签按钮List为空，请放入页签按钮");
}

void TabCtrl_Normal_RedPoint::ShowFirstTab() {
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
    CheckRedPointActive();
}

void TabCtrl_Normal_RedPoint::ShowTargetTab(TabType_Normal_RedPoint type) {
    if (!tag_init) Init();
    if (dicTab.empty()) {
        LogEmpty();
        return;
    }
    const auto found = dicTab.find(type);
    if (found == dicTab.end()) throw std::out_of_range(Name() + " 没有页签 " + std::to_string(static_cast<int>(type)));
    TabBase_Normal_RedPoint* target = found->second;
    if (curTab && !curTab->HideCondition(target)) return;
    if (!target->ShowCondition(target)) return;
    target->ShowContent();
    curTab = target;
    for (const auto& tab : btns)
        if (tab && tab.get() != target) tab->HideContent(false);
}

void TabCtrl_Normal_RedPoint::AllBtnRtfBecomeNormalScale() {
    if (btns.empty()) {
        TabLook::LogFault("现页签按钮集合为空，请添加页签按钮");
        return;
    }
    for (const auto& tab : btns)
        if (tab) tab->RtfBecomeNormalScale();
    for (const auto& tab : btns)
        if (tab) tab->HideContent(false);
}

void TabCtrl_Normal_RedPoint::CheckRedPointActive() {
    int on = 0;
    for (const auto& tab : btns)
        if (tab && tab->objRedPoint && tab->objRedPoint->IsActiveSelf()) ++on;
    if (on == 0 && objRedPoint) objRedPoint->SetActive(false);
}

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
