// The bank of one life: a head bank founded once the hero is rich and reputable enough, and branches
// opened at their build cost. Branch deposits grow each year towards a ceiling set by the market and the
// hero's reputation; each year the bank charges its fee and lends at a fixed margin, unless a roll
// against its risk brings a financial storm, whose loss the hero covers or lets the bank break up.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/bank/bank_data.h"
#include "engine/object.h"
#include "engine/widgets.h"

namespace family {
class ChildEntity;
}

namespace economy {

class BankArea_Main;

/// One branch and its button.
class BankArea : public engine::Panel {
public:
    BankArea(engine::Node* parent, BankArea_Main& head);

    const BankData* oriData = nullptr;
    BankArea_Main& area_Main;
    BankState state = BankState::WaitBuild;
    /// The deposits the branch holds; 0 while it is not built.
    double suck = 0;

    engine::Button btn{this, "btn"};
    engine::Image bg{&btn, "bg"};
    engine::Label txName{&btn, "txName"};
    engine::Label txBuilding{&btn, "txBuilding", false};

    void Init(const BankData& row);
    /// Opens the branch; without `isCost` for nothing (a banquet's award), still at its full value.
    void Build(bool isCost);
    /// Sells a built branch at its sale rate.
    void Seal();
    /// The year's deposit growth.
    void NextYear();
    void UpdateUI();
    void Click();
};

class BankArea_Main : public engine::Panel {
public:
    explicit BankArea_Main(engine::Node* parent);
    ~BankArea_Main() override;

    static constexpr float kRiskMin = 2;
    static constexpr float kRiskMax = 100;
    static constexpr float kRiskStart = 2;
    static constexpr double kManagerRiskShare = 0.6;
    static constexpr int kProtectYearsAfterStorm = 2;

    // --- Tunables -----------------------------------------------------------------------------------------
    int buildReputationLimit = 1000;
    int brokenReputationDecLow = -200;
    int brokenReputationDecHigh = -2000;
    float rate_financialRiskMin = -4;
    float rate_financialRiskMax = 5;
    float rate_badDebtMin = 1;
    float rate_badDebtMax = 2.4f;
    double rate_loan = 0.6;
    int mood_earn = 5;
    int mood_metStormDes = -10;
    int mood_metStormDes_further = -20;

    // --- State -----------------------------------------------------------------------------------------------
    const BankData* oriData = nullptr;
    std::string name;
    BankState state = BankState::WaitBuild;
    float rate_financiaRisk = kRiskStart;
    float rate_financiaRisk_former = kRiskStart;
    int allowBreakCal = 0;
    bool tag_breakUpWarning = false;
    bool tag_halfRiskRate = true;
    double allBuildCost = 0;
    double allManageCost = 0;
    double finalEearning = 0;
    double Suck_last = 0;
    engine::Ref<family::ChildEntity> childEntity;
    /// The branches in table order (rows of the branch area).
    std::vector<BankArea*> listArea;

    // --- The head-bank panel -----------------------------------------------------------------------------------
    engine::Label txName{this, "txName"};
    engine::Button btnBuild{this, "btnBuild"};
    engine::Panel objBuildContent{this, "objBuildContent", false};
    engine::Label txBuildCostCaption{&objBuildContent, "txBuildCostCaption"};
    engine::Label txBuildCost{&objBuildContent, "txBuildCost"};
    engine::Label txManageCaption{&objBuildContent, "txManageCaption"};
    engine::Label txManage{&objBuildContent, "txManage"};
    engine::Label txSuckCaption{&objBuildContent, "txSuckCaption"};
    engine::Label txSuck{&objBuildContent, "txSuck"};
    engine::Label txHostCaption{&objBuildContent, "txHostCaption"};
    engine::Panel objCharge{&objBuildContent, "objCharge"};
    engine::Label txCharge{&objCharge, "txCharge"};
    engine::Label txHostName{&objBuildContent, "txHostName"};
    engine::Image iconHost{&objBuildContent, "iconHost", false};
    engine::Label txDangerCaption{&objBuildContent, "txDangerCaption"};
    engine::Image bgDanger{&objBuildContent, "bgDanger"};
    engine::Label txDanger{&bgDanger, "txDanger"};
    engine::Button btnDetail{&objBuildContent, "btnDetail"};
    engine::List<BankArea> objItem{this, "objItem", false};
    /// The head bank's own sell dialog; its confirm sells everything.
    engine::Panel objSealMainBankTab{this, "objSealMainBankTab", false};
    engine::Button btnSealConfirm{&objSealMainBankTab, "btnSealConfirm"};
    engine::Button btnSealCancel{&objSealMainBankTab, "btnSealCancel"};
    /// The risk badge's colours, lowest band first.
    std::array<std::string, 5> riskColours{"#3D7F68FF", "#7FA35AFF", "#E0B252FF", "#D9793AFF", "#B8382BFF"};

    void Init();
    void InitBranch();
    void NextYear();
    void Build();
    void Seal();
    void BreakUp();
    float CalRiskRate();
    void ActItemNextYear();
    void AddRiskRate(float exRate);
    void RecordFormerRiskRate() { rate_financiaRisk_former = Rate_FinanciaRisk(); }
    int GetAreaCount() const;
    /// Total deposits over every branch.
    double Suck() const;
    /// The risk the player sees: a manager's effect on the stored risk.
    float Rate_FinanciaRisk() const;
    void UpdateUI();
    void UpdateUI_Storm();
    /// The colour band of the stored risk: 0 very low to 4 very high.
    static int RiskBand(float risk);

    // Buttons.
    void Click();
    void ShowDetail();
    void SealMainBankAsk();

    /// The year's margin on the deposits less a storm's bad debt, as the yearly step books it.
    static double YearResult(double deposits, double badDebtShare, double loanRate);

private:
    void RecordYear(const std::string& text, double amount, const std::string& titleKey);
    void BankBrokenSummary();
};

}  // namespace economy
