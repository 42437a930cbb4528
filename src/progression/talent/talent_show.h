// The talent screen of the menu: one row per tree with its talents joined by lines, the summed level,
// and the red point of the menu's talent button. Tapping a talent opens its upgrade dialog.
#pragma once

#include <string>

#include "engine/widgets.h"
#include "foundation/language/replace.h"

namespace core {
class MainCtrl;
}

namespace progression {

class TalentData;
class TalentItemAni;

/// One talent: its icon, level and name, and the line that leads on to the next talent of its tree.
class TalentItem : public engine::Panel {
public:
    TalentItem(engine::Node* parent, TalentData& talent, bool last);

    void UpdateUI();
    /// The widget's button: the upgrade dialog of its talent.
    void ShowUpdateTab();

    TalentData* talentData;
    engine::Image bg{this, "bg"};
    engine::Image bgLv{this, "bgLv"};
    engine::Image bgName{this, "bgName"};
    engine::Image icon{this, "icon"};
    engine::Label txLevel{this, "txLevel"};
    engine::Label txName{this, "txName"};
    /// The line to the next talent; the last talent of a tree has none.
    engine::Image imgTail{this, "imgTail"};
    engine::Button btn{this, "btn"};

private:
    void UpdateConnectLineUI();
};

/// One tree.
class TalentItemBox : public engine::Panel {
public:
    TalentItemBox(engine::Node* parent, int treeID);
    engine::Label txTree{this, "txTree"};
    engine::List<TalentItem> items{this, "items"};
};

class TalentShow : public engine::Panel {
public:
    explicit TalentShow(core::MainCtrl& menu);

    /// The summed level of every current talent.
    static int GetTalentAllLv();

    /// Menu init step 1: the rows, then the level texts.
    void Init();
    void CreateItem();
    void UpdateUI();
    /// May light the red point of the menu's talent button; never hides it.
    void CheckRedPoint();
    /// The sign-in calendar's guide, on the screen's close button.
    void CheckSignIn7Guid();

    void OnShown() override;

    engine::Label txTitle{this, "txTitle"};
    engine::Label txTalentLv{this, "txTalentLv"};
    /// The caption of the summed level, so that the header's figure says what it counts.
    TextReplace tx_ui_talentLevelSum{this, "tx_ui_talentLevelSum"};
    engine::Label txTalentLv2{this, "txTalentLv2"};
    engine::Label txPoints{this, "txPoints"};
    engine::List<TalentItemBox> tfContent{this, "tfContent"};
    /// The first talent of tree 1, which the talent guide points at.
    engine::Ref<engine::Button> btnForGuid;
    /// On the menu's talent button.
    engine::Panel objRedPoint;
    /// Blocks every tap while a level-up plays.
    engine::Panel objAniMask{this, "objAniMask", false};
    TalentItemAni* talentItemAni = nullptr;

private:
    static std::string NumberTextOfPoints();
    core::MainCtrl& m_menu;
};

}  // namespace progression
