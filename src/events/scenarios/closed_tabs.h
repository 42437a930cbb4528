// Closing the tabs of a feature that a scenario shuts: the tab's click gives the banned message instead,
// and a closed tab leaves its group, which is then set up again without it.
#pragma once

#include <initializer_list>

#include "foundation/tabs/tab_ctrl_normal.h"
#include "foundation/tabs/tab_ctrl_red_point.h"

namespace events {

/// The family panel keeps the tabs not listed, and shows its heirloom tab.
void CloseFamilyTabs(TabCtrl_Normal_RedPoint& group, std::initializer_list<TabType_Normal_RedPoint> closed);
/// A tab group keeps every tab, but the listed ones give the banned message.
void BanTabs(TabCtrl_Normal& group, std::initializer_list<TabType_Normal> banned);

}  // namespace events
