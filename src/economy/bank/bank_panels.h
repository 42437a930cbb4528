// The screens of the bank: founding, the branch and head-bank detail panels, the manager question, the
// sell confirmation, the bank's event popup and the storm question.
#pragma once

#include "core/messages/hint_event.h"
#include "economy/bank/bank_area.h"
#include "economy/common/manager_question.h"
#include "engine/object.h"
#include "engine/widgets.h"

namespace economy {

class BankBuildMainBank : public engine::Panel {
public:
    explicit BankBuildMainBank(engine::Node* parent);
    engine::Label txNeed{this, "txNeed"};
    engine::Label txReputation{this, "txReputation"};
    engine::Label txCost{this, "txCost"};
    engine::Label txManage{this, "txManage"};
    engine::Button btnOk{this, "btnOk"};
    engine::Button btnClose{this, "btnClose"};
    void Init();
    /// The confirm button: the founding.
    void Click();
};

class BankAreaDetail : public engine::Panel {
public:
    explicit BankAreaDetail(engine::Node* parent);
    engine::Ref<BankArea> area;
    engine::Image icon{this, "icon"};
    engine::Label txName{this, "txName"};
    engine::Label txBuildCost{this, "txBuildCost", false};
    engine::Label txManageCost{this, "txManageCost", false};
    engine::Label txMarketAmount{this, "txMarketAmount", false};
    engine::Label txAssetRate{this, "txAssetRate", false};
    engine::Label txSuck{this, "txSuck", false};
    engine::Label txSuckSpeed{this, "txSuckSpeed", false};
    engine::Button btnBuild{this, "btnBuild", false};
    engine::Button btnSeal{this, "btnSeal", false};
    engine::Button btnClose{this, "btnClose"};
    void Init(BankArea& branch);
    void Build();
    void Seal();
    /// The speed word of a branch's growth base.
    static std::string GetSuckSpeedWord(double rate_up);
};

class BankAreaDetail_Main : public engine::Panel {
public:
    explicit BankAreaDetail_Main(engine::Node* parent);
    engine::Label txName{this, "txName"};
    engine::Label txZhanggui{this, "txZhanggui"};
    engine::Label txZhangguiName{this, "txZhangguiName", false};
    engine::Image imgZhanggui{this, "imgZhanggui", false};
    engine::Button btnFindHost{this, "btnFindHost"};
    engine::Button btnSeal{this, "btnSeal"};
    engine::Button btnClose{this, "btnClose"};
    void ShowTab();
    void FindHost();
    void Seal();
};

class BankChangeHost : public ManagerQuestion {
public:
    explicit BankChangeHost(engine::Node* parent);
    void Init(const family::ChildEntity& child);

private:
    void CloseDetail() override;
};

class BankSealEnsure : public engine::Panel {
public:
    explicit BankSealEnsure(engine::Node* parent);
    engine::Label txContent{this, "txContent"};
    engine::Button btnSeal{this, "btnSeal"};
    engine::Button btnClose{this, "btnClose"};
    /// The branch to sell, or none for the head bank.
    engine::Ref<BankArea> bankArea;
    void Init(BankArea* branch);
    void Seal();
    void Close();
};

class BankHint : public engine::Panel {
public:
    explicit BankHint(engine::Node* parent);
    engine::Label txContent{this, "txContent"};
    engine::Button btnClose{this, "btnClose"};
    void ShowMsg(const core::HintEvent& event);
    void Close();
};

class BankRiskAsk : public engine::Panel {
public:
    explicit BankRiskAsk(engine::Node* parent);
    engine::Label txTitle{this, "txTitle"};
    engine::Button btnYes{this, "btnYes"};
    engine::Label txInf_yes_bt{&btnYes, "txInf_yes_bt"};
    engine::Label txInf_yes{this, "txInf_yes"};
    engine::Button btnNo{this, "btnNo"};
    engine::Label txInf_no_bt{&btnNo, "txInf_no_bt"};
    engine::Label txInf_no{this, "txInf_no"};
    void Init();
    /// Cover the loss from the hero's cash.
    void Yes();
    /// Let the bank break up.
    void No();
};

/// The bank root of a life.
class BankCtrl : public engine::Panel {
public:
    explicit BankCtrl(engine::Node* parent);

    bool tag_testMustMeetStorm = false;
    BankArea_Main bankArea_Main{this};
    BankBuildMainBank bankBuildMainBank{this};
    BankAreaDetail bankAreaDetail{this};
    BankAreaDetail_Main bankAreaDetail_Main{this};
    BankChangeHost bankChangeHost{this};
    BankSealEnsure bankSealEnsure{this};
    /// The chain's two bank popups live outside the bank page, which may be hidden when they open.
    BankHint* bankHint = nullptr;
    BankRiskAsk* bankRiskAsk = nullptr;

    /// Begin-game.
    void Init() { bankArea_Main.Init(); }
};

}  // namespace economy
