// The plain tab group: pressing a tab asks the current tab whether it may be left and the target
// whether it may be shown; only then does the target show its content and every other tab hide its own.
// The active tab takes the high sprite, the high label colour and a larger scale.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/callback_list.h"
#include "engine/widgets.h"
#include "foundation/tabs/tab_parts.h"
#include "foundation/tabs/tab_types.h"

class TabCtrl_Normal;

/// One tab: its own node is its button and its image ("sprite").
class TabBase_Normal : public engine::Button, public TabParts {
public:
    TabBase_Normal(engine::Node* parent, std::string name, TabType_Normal type, bool active = true);

    /// Raised each time the tab is shown.
    engine::CallbackList<> myEventDelegate;
    TabType_Normal type;
    /// The tab's own button, which is the tab itself; panels may replace its click actions.
    engine::Button& btn{*this};
    TabLook::Scale normalScale{1, 1, 1};
    TabLook::Scale highScale{1, 1, 1};
    TabCtrl_Normal* m_ctrl = nullptr;

    virtual void Init(TabCtrl_Normal* p_ctrl);
    virtual void ShowContent();
    /// The argument is not used; callers pass false.
    virtual void HideContent(bool selfSprite);
    virtual bool ShowCondition(TabBase_Normal* targetTab);
    virtual bool HideCondition(TabBase_Normal* targetTab);
    void RtfBecomeNormalScale();

private:
    void ApplyLook(bool high);
};

class TabCtrl_Normal : public engine::Panel, public TabGroupLook {
public:
    using engine::Panel::Panel;

    /// The tabs in display order; the first is the default tab.
    std::vector<engine::Ref<TabBase_Normal>> btns;
    std::map<TabType_Normal, TabBase_Normal*> dicTab;
    TabBase_Normal* curTab = nullptr;
    /// Initialise and show the first tab as soon as the group first shows.
    bool autoInit = false;

    /// Builds the key map and binds each tab's button to ShowTargetTab; runs once.
    virtual void Init();
    /// Shows the first tab and hides the others, asking no condition.
    void ShowFirstTab();
    /// Switches to the tab of that key if the conditions allow. A key the group lacks throws.
    void ShowTargetTab(TabType_Normal type);
    /// Hides every tab; the current tab stays current.
    void HideAll();
    void AllBtnRtfBecomeNormalScale();

    void OnStart() override;
};
