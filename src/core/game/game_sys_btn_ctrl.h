// The two bars of system buttons of the life screen: the normal life's, and the business panel's.
#pragma once

#include "core/shared_enums.h"
#include "engine/widgets.h"

class TabCtrl_Normal;

namespace core {

class GameSysBtnCtrl : public engine::Panel {
public:
    explicit GameSysBtnCtrl(engine::Node* parent);

    /// Shows the bar of that state and hides the other.
    void RefeshSysBtn(SysBtnState state);
    /// Shows or hides one bar; showing opens its first tab (the market while a scenario bans industries).
    void CtrlShow(bool ifShow, engine::Panel& bar);

    engine::Panel type_01{this, "type_01"};
    engine::Panel type_02{this, "type_02", false};
    /// The tab groups the bars carry, once the tabs are in the scene.
    TabCtrl_Normal* tabs_01 = nullptr;
    TabCtrl_Normal* tabs_02 = nullptr;

private:
    // The tab groups' part (bodies in core/links/).
    void HideTabs(TabCtrl_Normal& tabs);
    void OpenFirstTab(TabCtrl_Normal& tabs, bool normalBar);
};

}  // namespace core
