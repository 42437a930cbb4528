/*
 * Shuts chosen tabs of a tab group, either by taking them out of the group or by leaving them in
 * place with a refusing click.
 */
#include "events/scenarios/closed_tabs.h"

#include <algorithm>

#include "events/scenarios/drama_ctrl.h"

namespace events {

namespace {

template <class Type>
bool Listed(Type type, std::initializer_list<Type> list) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

}  // namespace

void CloseFamilyTabs(TabCtrl_Normal_RedPoint& group, std::initializer_list<TabType_Normal_RedPoint> closed) {
    group.Init();
    group.ShowTargetTab(TabType_Normal_RedPoint::Heirloom);
    std::erase_if(group.btns, [&closed](const engine::Ref<TabBase_Normal_RedPoint>& tab) {
        // Empty entries are kept; only a listed tab is erased.
        if (!tab || !Listed(tab->type, closed)) return false;
        // Erasing drops just the group's reference, so the tab's own click must be replaced too.
        tab->onClick.Set([] { DramaCtrl::ShowFunctionBanned(); });
        return true;
    });
    // Set up again, so that the group no longer knows the closed tabs.
    group.tag_init = false;
    group.Init();
    group.ShowTargetTab(TabType_Normal_RedPoint::Heirloom);
}

void BanTabs(TabCtrl_Normal& group, std::initializer_list<TabType_Normal> banned) {
    group.Init();
    // The banned tabs stay in the list, so no second Init follows here.
    for (const auto& tab : group.btns)
        if (tab && Listed(tab->type, banned)) tab->onClick.Set([] { DramaCtrl::ShowFunctionBanned(); });
}

}  // namespace events
