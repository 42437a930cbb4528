// The outlined tab group: the active tab takes the high sprite and label colour, grows in size rather
// than scale, and switches on the outlines of its first child (the label's frame). It has no automatic
// start: its first show call initialises it, and it relies on that happening once.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/callback_list.h"
#include "engine/widgets.h"
#include "foundation/tabs/tab_parts.h"
#include "foundation/tabs/tab_types.h"

class TabCtrl_OutLine;

class TabBase_OutLine : public engine::Button, public TabParts {
public:
    TabBase_OutLine(engine::Node* parent, std::string name, TabType_OutLine type, bool active = true);

    engine::CallbackList<> myEventDelegate;
    TabType_OutLine type;
    /// The tab's own button, which is the tab itself; panels may replace its click actions.
    engine::Button& btn{*this};
    std::array<double, 2> normalScale{0, 0};  ///< a width and a height
    std::array<double, 2> highScale{0, 0};
    TabCtrl_OutLine* m_ctrl = nullptr;

    virtual void Init(TabCtrl_OutLine* p_ctrl);
    virtual void ShowContent();
    virtual void HideContent(bool selfSprite);
    virtual bool ShowCondition(TabBase_OutLine* targetTab);
    virtual bool HideCondition(TabBase_OutLine* targetTab);
    void RtfBecomeNormalScale();

private:
    bool ApplyLook(bool high);
    void SetOutline(bool on);
};

class TabCtrl_OutLine : public engine::Panel, public TabGroupLook {
public:
    using engine::Panel::Panel;

    std::vector<engine::Ref<TabBase_OutLine>> btns;
    std::map<TabType_OutLine, TabBase_OutLine*> dicTab;
    TabBase_OutLine* curTab = nullptr;

    /// Runs every time it is called: the show calls call it only before tag_init is set.
    virtual void Init();
    void ShowFirstTab();
    void ShowTargetTab(TabType_OutLine type);
    void AllBtnRtfBecomeNormalScale();
};
