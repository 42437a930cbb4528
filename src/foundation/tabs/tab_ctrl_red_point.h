// The tab group with red dots: as the plain group, and each tab has a dot that showing the tab clears,
// with one summary dot for the whole group. Whoever raises a tab's dot raises the summary dot as well;
// the group itself only ever hides the summary dot, once no tab dot is left.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/callback_list.h"
#include "engine/widgets.h"
#include "foundation/tabs/tab_parts.h"
#include "foundation/tabs/tab_types.h"

class TabCtrl_Normal_RedPoint;

class TabBase_Normal_RedPoint : public engine::Button, public TabParts {
public:
    TabBase_Normal_RedPoint(engine::Node* parent, std::string name, TabType_Normal_RedPoint type, bool active = true);

    engine::CallbackList<> myEventDelegate;
    TabType_Normal_RedPoint type;
    /// The tab's own button, which is the tab itself; panels may replace its click actions.
    engine::Button& btn{*this};
    /// The tab's own dot, cleared when the tab shows.
    engine::Ref<engine::Node> objRedPoint;
    /// Two components: the third of the transform is set to 0 whenever one is applied.
    std::array<double, 2> normalScale{1, 1};
    std::array<double, 2> highScale{1, 1};
    TabCtrl_Normal_RedPoint* m_ctrl = nullptr;

    virtual void Init(TabCtrl_Normal_RedPoint* p_ctrl);
    virtual void ShowContent();
    virtual void HideContent(bool selfSprite);
    virtual bool ShowCondition(TabBase_Normal_RedPoint* targetTab);
    virtual bool HideCondition(TabBase_Normal_RedPoint* targetTab);
    void RtfBecomeNormalScale();

private:
    bool ApplyLook(bool high);
};

class TabCtrl_Normal_RedPoint : public engine::Panel, public TabGroupLook {
public:
    using engine::Panel::Panel;

    std::vector<engine::Ref<TabBase_Normal_RedPoint>> btns;
    std::map<TabType_Normal_RedPoint, TabBase_Normal_RedPoint*> dicTab;
    TabBase_Normal_RedPoint* curTab = nullptr;
    bool autoInit = false;
    /// The group's summary dot.
    engine::Ref<engine::Node> objRedPoint;

    virtual void Init();
    void ShowFirstTab();
    void ShowTargetTab(TabType_Normal_RedPoint type);
    void AllBtnRtfBecomeNormalScale();
    /// Hides the summary dot when no tab dot is on.
    void CheckRedPointActive();
    void SwitchTargetRedPoint(TabType_Normal_RedPoint pType, bool tag_onOrOff);
    void HideAllRedPoint();
    void ClearAllRedPoint();

    void OnStart() override;
};
