// The children tab of the family panel: the child limit, the number of children, and an accordion of
// one line per child with a detail panel under it, at most one open. The detail panel is where the
// player picks a growing child's grow-up type, sees its traits and radar, and sends an adult to work,
// to a manager post or home, or rerolls a trait.
#pragma once

#include <vector>

#include "engine/widgets.h"
#include "family/children/child_careers.h"
#include "family/children/child_change_character.h"
#include "family/children/grow_up_toggles.h"
#include "foundation/language/replace.h"

namespace family {

class ChildEntity;
class ChildShow;

class ChildItemHead : public engine::Node {
public:
    ChildItemHead(engine::Node* row, ChildShow& owner, ChildEntity& child);

    engine::Ref<ChildEntity> entity;
    engine::Button btn{this, "btn"};
    engine::Panel bgMsg{this, "bgMsg", false};
    engine::Label txName{this, "txName"};
    engine::Label txSex{this, "txSex"};
    engine::Label txAge{this, "txAge"};
    engine::Label txState{this, "txState"};
    engine::Panel objOpen{this, "objOpen"};
    engine::Panel objPickUp{this, "objPickUp", false};
    engine::Panel objState_GrowUp{this, "objState_GrowUp", false};
    engine::Panel objState_Work{this, "objState_Work", false};
    engine::Panel objState_Host{this, "objState_Host", false};

    void UpdateUI();
};

class ChildItemContent : public engine::Node {
public:
    ChildItemContent(engine::Node* row, ChildShow& owner, ChildEntity& child);

    engine::Ref<ChildEntity> entity;
    engine::Button objBtnChangeCharacter{this, "objBtnChangeCharacter", false};
    engine::Image iconBuff{this, "iconBuff", false};
    engine::Image iconBuff_gui{this, "iconBuff_gui", false};
    engine::Panel radarMap{this, "radarMap"};
    std::array<std::unique_ptr<engine::Label>, 3> txCharacter;
    std::array<std::unique_ptr<engine::Panel>, 3> objCharacterMask;
    engine::Label txParentName{this, "txParentName"};
    engine::Button btnPickUp{this, "btnPickUp"};
    engine::Panel objGrowUp{this, "objGrowUp", false};
    GrowUpToggles growUp{&objGrowUp};
    engine::Panel objAdult{this, "objAdult", false};
    engine::Label txWorkTips{&objAdult, "txWorkTips"};
    engine::Panel objCarveOut_Scholar{this, "objCarveOut_Scholar", false};
    engine::Panel objCarveOut_NotScholar{this, "objCarveOut_NotScholar", false};
    engine::Panel objHost_Industry{this, "objHost_Industry", false};
    engine::Panel objHost_Bank{this, "objHost_Bank", false};
    engine::Label txTabTitle{this, "txTabTitle"};
    engine::Label txTabEarn{this, "txTabEarn"};
    engine::Label txTabPayBack{this, "txTabPayBack"};
    /// What the two figures of the open tab are: a salary and what is sent home, an industry's takings and
    /// the manager's bonus, the bank's risk.
    engine::Label txTabEarnCaption{this, "txTabEarnCaption"};
    engine::Label txTabPayBackCaption{this, "txTabPayBackCaption"};
    engine::Button btnWorkBySelf{this, "btnWorkBySelf", false};
    engine::Button btnAsHost{this, "btnAsHost", false};
    engine::Button btnCallBackHome{this, "btnCallBackHome", false};
    TextReplace tx_ui_merchant{this, "tx_ui_merchant"};
    TextReplace tx_ui_scholar{this, "tx_ui_scholar"};
    TextReplace tx_ui_farmer{this, "tx_ui_farmer"};
    TextReplace tx_ui_artisan{this, "tx_ui_artisan"};
    TextReplace tx_ui_childChangeCharacter{this, "tx_ui_childChangeCharacter"};
    TextReplace tx_ui_childWorkBySelf{this, "tx_ui_childWorkBySelf"};
    TextReplace tx_ui_childAsHost{this, "tx_ui_childAsHost"};
    TextReplace tx_ui_childBeBack{this, "tx_ui_childBeBack"};
    TextReplace tx_ui_childPickUp{this, "tx_ui_childPickUp"};

    void UpdateUI();
    void RefreshTraits();
    void WorkBySelf();
    void ShowAsHostAskTab();
    void CallBackHome();
    void ShowChangeCharacterTab();

    void OnShown() override;

private:
    void UpdateTab();
    ChildShow& m_owner;
};

/// One child's line and, under it, its detail panel.
class ChildRow : public engine::Node {
public:
    ChildRow(engine::Node* list, ChildShow& owner, ChildEntity& child);

    ChildItemHead head;
    ChildItemContent content;
};

class ChildShow : public engine::Panel {
public:
    static constexpr double kListX = 0, kListZ = 0;
    static constexpr double kFirstY = 546.8, kMiddleY = 180.7, kLastY = 33.6;

    explicit ChildShow(engine::Node* parent);

    engine::Label txNone{this, "txNone"};
    engine::Label txChildLimit{this, "txChildLimit"};
    engine::Label txCurChildCount{this, "txCurChildCount"};
    engine::Panel tfContent{this, "tfContent"};
    engine::List<ChildRow> rows{&tfContent, "childRows"};
    ChildBeBackAsk childBeBackAsk{this};
    ChildChangeCharacter childChangeCharacter{this};
    bool tag_firstCreate = true;
    engine::Ref<ChildEntity> curSelectChild;
    double listPosition = kFirstY;

    void Init();
    void UpdateUI();
    void CreateItem();
    void ShowOnlyOneMsg(ChildEntity& child);
    /// A child's line and detail follow it.
    void RefreshChild(ChildEntity& child);
    /// A child that left: its line hidden, its detail destroyed.
    void RemoveItems(ChildEntity& child);

    void OnShown() override;

private:
    void ScrollTo(const ChildEntity& child);
};

}  // namespace family
