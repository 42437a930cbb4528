// What a child does at 10: the adulthood question (work the job, or manage a business), the manager
// choice over the open industries and the built head bank, and the call home.
#pragma once

#include <array>

#include "engine/widgets.h"
#include "foundation/language/replace.h"

namespace family {

class ChildEntity;
class ChildDelegate;

/// A radar of four points in 0..1: merchant, scholar, farmer, artisan.
void FillRadar(engine::Node& radar, ChildEntity& child);

class ChildSetJobAsk : public engine::Panel {
public:
    explicit ChildSetJobAsk(engine::Node* parent);

    engine::Ref<ChildEntity> entity;
    engine::Panel radarMap{this, "radarMap"};
    engine::Label txTitle{this, "txTitle"};
    engine::Button btnSelectJob{this, "btnSelectJob"};
    engine::Button btnSelectHost{this, "btnSelectHost"};
    TextReplace tx_ui_childSetJobTitle{this, "tx_ui_childSetJobTitle"};
    TextReplace tx_ui_merchant{this, "tx_ui_merchant"};
    TextReplace tx_ui_scholar{this, "tx_ui_scholar"};
    TextReplace tx_ui_farmer{this, "tx_ui_farmer"};
    TextReplace tx_ui_artisan{this, "tx_ui_artisan"};
    TextReplace tx_ui_childWorkBySelf{this, "tx_ui_childWorkBySelf"};
    TextReplace tx_ui_childAsHost{this, "tx_ui_childAsHost"};
    engine::Button btnClose{this, "btnClose"};
    ChildDelegate* childDelegate = nullptr;

    void Init(ChildEntity& child);
    void SelectJob();
    void SelectHost();
    void Close();
};

/// One post of the manager choice: an open industry, or the head bank.
class ChildDelegateItemBtn : public engine::Node {
public:
    ChildDelegateItemBtn(engine::Node* list, ChildDelegate& owner, const void* slot, bool bank);

    engine::Button btn{this, "btn"};
    engine::Label txName{this, "txName"};
    engine::Label txZhanggui{this, "txZhanggui", false};
    engine::Label txIndustryProperty{this, "txIndustryProperty"};
    engine::Image icon{this, "icon", false};
    const void* data = nullptr;
    bool bank = false;

    void UpdateUI();
    void Choose();

private:
    ChildDelegate& m_owner;
};

class ChildDelegate : public engine::Panel {
public:
    explicit ChildDelegate(engine::Node* parent);

    engine::Ref<ChildEntity> entity;
    engine::Label txNoDelegate{this, "txNoDelegate", false};
    engine::Panel industrySection{this, "industrySection", false};
    engine::Label txIndustryTitle{&industrySection, "txTitle"};
    engine::List<ChildDelegateItemBtn> industryButtons{&industrySection, "tfContent"};
    engine::Panel bankSection{this, "bankSection", false};
    engine::Label txBankTitle{&bankSection, "txTitle"};
    engine::List<ChildDelegateItemBtn> bankButtons{&bankSection, "tfContent"};
    TextReplace tx_ui_childDelegateTitle{this, "tx_ui_childDelegateTitle"};
    engine::Button btnClose{this, "btnClose"};
    ChildSetJobAsk* childSetJobAsk = nullptr;

    void Init(ChildEntity& child);
    /// The post was taken: both popups close and the chain goes on.
    void Chosen(bool bank);
};

class ChildBeBackAsk : public engine::Panel {
public:
    explicit ChildBeBackAsk(engine::Node* parent);

    engine::Ref<ChildEntity> entity;
    engine::Label txTitle{this, "txTitle"};
    engine::Button btnOk{this, "btnOk"};
    TextReplace tx_ui_childBeBack{this, "tx_ui_childBeBack"};
    TextReplace tx_ui_childBeBackSure{this, "tx_ui_childBeBackSure"};
    engine::Button btnClose{this, "btnClose"};

    void Init(ChildEntity& child);
    void OK();
};

/// After a child takes a job or an industry post: heirloom 3004's skill, once per child.
void ActHeirloom3004(ChildEntity& child);

}  // namespace family
