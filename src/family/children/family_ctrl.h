// The family panel: the spouse, house, child and heirloom tabs, and the button that opens it.
#pragma once

#include "engine/widgets.h"
#include "family/children/child_show.h"
#include "family/dating/fere_ctrl.h"
#include "foundation/language/replace.h"
#include "foundation/tabs/tab_ctrl_red_point.h"

namespace family {

class FamilyCtrl : public engine::Panel {
public:
    explicit FamilyCtrl(engine::Node* parent);

    /// The family button's red dot.
    engine::Panel objRedPoint{this, "objRedPoint", false};
    engine::Button btnClose{this, "btnClose"};
    TabCtrl_Normal_RedPoint tabCtrl_Normal_redPoint{this, "tabCtrl_Normal_redPoint"};
    TabBase_Normal_RedPoint tabFere{&tabCtrl_Normal_redPoint, "tabFere", TabType_Normal_RedPoint::Fere};
    TabBase_Normal_RedPoint tabHouse{&tabCtrl_Normal_redPoint, "tabHouse", TabType_Normal_RedPoint::House};
    TabBase_Normal_RedPoint tabChild{&tabCtrl_Normal_redPoint, "tabChild", TabType_Normal_RedPoint::Child};
    TabBase_Normal_RedPoint tabHeirloom{&tabCtrl_Normal_redPoint, "tabHeirloom", TabType_Normal_RedPoint::Heirloom};
    engine::Panel redFere{&tabFere, "objRedPoint", false};
    engine::Panel redHouse{&tabHouse, "objRedPoint", false};
    engine::Panel redChild{&tabChild, "objRedPoint", false};
    engine::Panel redHeirloom{&tabHeirloom, "objRedPoint", false};
    TextReplace tx_ui_house{this, "tx_ui_house"};
    TextReplace tx_ui_familyFere{this, "tx_ui_familyFere"};
    TextReplace tx_ui_familyHouse{this, "tx_ui_familyHouse"};
    TextReplace tx_ui_familyChild{this, "tx_ui_familyChild"};
    TextReplace tx_ui_heirloom{this, "tx_ui_heirloom"};
    TextReplace tx_ui_familyHeirloomTip{this, "tx_ui_familyHeirloomTip"};
    TextReplace tx_ui_familyHeirloomShow{this, "tx_ui_familyHeirloomShow"};
    /// The spouse and children tabs' contents; the house and heirloom tabs show other features' panels.
    FereCtrl fereCtrl{this};
    ChildShow childShow{this};

    void ShowFamily();
    void ShowRedPoint(bool show) { objRedPoint.SetActive(show); }
    /// Opens the panel at the children tab (the change-manager dialogs of the economy).
    void ShowChildTab();
    /// Ties each tab to its content panel.
    void BindTabs(engine::Node* housePanel, engine::Node* heirloomPanel);

    void OnShown() override;
    void OnHidden() override;

private:
    /// The pages of the house and heirloom tabs belong to other features and lie outside this panel: they
    /// show with it and hide with it.
    void ShowOutsidePages(bool show);
};

}  // namespace family
