// What a child does at 10: the adulthood question (work the job, or manage a business), the manager
// choice over the open industries and the built head bank, and the call home.
#pragma once

#include <array>

#include "engine/widgets.h"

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
    engine::Button btnClose{this, "btnClose"};

    void Init(ChildEntity& child);
    void OK();
};

/// After a child takes a job or an industry post: heirloom 3004's skill, once per child.
void ActHeirloom3004(ChildEntity& child);

}  // namespace family
