// The steps the three tab families take alike. A family's tab and group classes differ in how a tab
// grows and what else it switches, but they name their parts the same way, so each step is written
// once here over those names.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "foundation/tabs/tab_look.h"

namespace TabGroupSteps {

/// Marks the tab selected or not and gives it the sprite and label colour of that state: its own when
/// it asks for them, else its group's. False, and logged, when it asks for its own and lacks either.
template <class Tab>
bool PaintTab(Tab& tab, bool high) {
    tab.Set("selected", high);
    if (tab.tag_useSelfSpriteAndColor) {
        if (tab.normalSprite.empty() || tab.highSprite.empty()) {
            TabLook::LogFault("没有同时放入自身常亮和高亮图");
            return false;
        }
        tab.Set("sprite", high ? tab.highSprite : tab.normalSprite);
        if (tab.tx) tab.tx->SetColor(high ? tab.txHighColor : tab.txNormalColor);
        return true;
    }
    const auto& group = *tab.m_ctrl;
    const std::string& sprite = high ? group.highSprite : group.normalSprite;
    if (!sprite.empty()) tab.Set("sprite", sprite);
    if (tab.tx) tab.tx->SetColor(high ? group.txHighColor : group.txNormalColor);
    return true;
}

/// Puts the tab's growing node back to its normal size through `write`; logged when it has none.
template <class Tab, class Write>
void RestoreNormal(Tab& tab, Write write) {
    if (!tab.rtf) {
        TabLook::LogFault(tab.Name() + "的RectTranform为空，请添加");
        return;
    }
    write(*tab.rtf, tab.normalScale);
}

/// Hands each tab its group and maps it by its key. With `replaceClicks` a tab's click actions become
/// the switch to it alone; otherwise the switch is added to what the tab already does.
template <class Group>
void BindTabs(Group& group, bool replaceClicks) {
    const engine::Ref<Group> self(&group);
    for (const auto& tab : group.btns) {
        if (!tab) continue;
        tab->Init(&group);
        const auto key = tab->type;
        auto switchTo = [self, key] {
            if (self) self->ShowTargetTab(key);
        };
        if (replaceClicks) {
            tab->onClick.Set(std::move(switchTo));
        } else {
            tab->onClick.Add(std::move(switchTo));
        }
        group.dicTab[key] = tab.get();
    }
    group.curTab = group.btns.empty() ? nullptr : group.btns.front().get();
}

template <class Group>
void LogNoTabs(const Group& group) {
    TabLook::LogFault(group.Name() + " 的页签控制器页签按钮List为空，请放入页签按钮");
}

/// Shows the first tab and hides the others, asking no condition. False, and logged, when the group
/// has no tab.
template <class Group>
bool ShowFirst(Group& group) {
    if (!group.curTab) {
        LogNoTabs(group);
        return false;
    }
    for (std::size_t i = 0; i < group.btns.size(); ++i) {
        if (!group.btns[i]) continue;
        if (i == 0) {
            group.btns[i]->ShowContent();
        } else {
            group.btns[i]->HideContent(false);
        }
    }
    group.curTab = group.btns.front().get();
    return true;
}

/// Switches to the tab of that key if the current tab may be left and the target may be shown. A key
/// the group lacks throws.
template <class Group, class Key>
void SwitchTo(Group& group, Key type) {
    if (group.dicTab.empty()) {
        LogNoTabs(group);
        return;
    }
    const auto found = group.dicTab.find(type);
    if (found == group.dicTab.end())
        throw std::out_of_range(group.Name() + " 没有页签 " + std::to_string(static_cast<int>(type)));
    auto* target = found->second;
    if (group.curTab && !group.curTab->HideCondition(target)) return;
    if (!target->ShowCondition(target)) return;
    target->ShowContent();
    group.curTab = target;
    for (const auto& tab : group.btns)
        if (tab && tab.get() != target) tab->HideContent(false);
}

/// Every tab back to its normal size and hidden.
template <class Group>
void AllToNormal(Group& group) {
    if (group.btns.empty()) {
        TabLook::LogFault("现页签按钮集合为空，请添加页签按钮");
        return;
    }
    for (const auto& tab : group.btns)
        if (tab) tab->RtfBecomeNormalScale();
    for (const auto& tab : group.btns)
        if (tab) tab->HideContent(false);
}

}  // namespace TabGroupSteps
