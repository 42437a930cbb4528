/*
 * Runs the hero's bank: branches gather deposits, and the head bank turns them each year into
 * income or, in a storm, possibly into a loss that closes it. Branches add their building cost and
 * upkeep to the head bank's totals and take them off when sold. The head's yearly step charges
 * upkeep, rolls for a storm, books the result and then lets the branches grow. Suck_last holds the
 * deposits at the last count, so code that removes deposits has to reset it too. A loss the hero
 * can cover leaves the year open, marked by tag_breakUpWarning.
 */
#include "economy/bank/bank_area.h"

#include <algorithm>
#include <cmath>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "economy/bank/bank_panels.h"
#include "economy/common/economy_context.h"
#include "economy/links/links.h"
#include "engine/runtime.h"
#include "foundation/format/common_tools_text.h"

namespace economy {

namespace {

constexpr double kReputationSpeedDivisor = 5000;
constexpr double kReputationCeilingDivisor = 100000;
constexpr float kGrowthDrawMin = 0.8f;
constexpr float kGrowthDrawMax = 1.2f;
constexpr int kMissionBranches = 1048;
constexpr int kMissionBankLoss = 1046;
constexpr int kRiskBandFrom[] = {6, 11, 16, 20};

engine::Random& Rng() { return engine::CurrentRuntime().Rng(); }

BankCtrl* Bank() {
    auto* hub = Hub();
    return hub ? hub->bankCtrl : nullptr;
}

// Each change to the stored risk below passes through this, so yearly drift and outside additions
// cannot push it out of range.
float ClampRisk(float risk) { return std::clamp(risk, BankArea_Main::kRiskMin, BankArea_Main::kRiskMax); }

}  // namespace

// --- A branch --------------------------------------------------------------------------------------------

BankArea::BankArea(engine::Node* parent, BankArea_Main& head) : engine::Panel(parent, kRowName), area_Main(head) {
    btn.onClick.Add([this] { Click(); }, this);
}

void BankArea::Init(const BankData& row) {
    // Keeps a pointer to the table row, not a copy, so the row has to outlive the branch.
    oriData = &row;
    UpdateUI();
}

void BankArea::Build(bool isCost) {
    auto& run = core::GameDataController::Instance();
    run.tag_hasOpenBankBranch = true;
    const double cost = oriData->BuildMoney();
    if (isCost) Hero().money -= cost;
    // Counted even when isCost is false: the hero then pays nothing, but the branch still enters
    // the totals that Seal later reduces.
    area_Main.allBuildCost += cost;
    area_Main.allManageCost += oriData->ManageMoney();
    // Set before the redraw and before GetAreaCount below, so that the new branch is included in
    // both.
    state = BankState::Builded;
    UpdateUI();
    area_Main.UpdateUI();
    const double target = links::AchievementValue(kMissionBranches);
    if (area_Main.GetAreaCount() >= target)
        links::DailyMissionExecute(kMissionBranches, static_cast<double>(static_cast<int>(target)), true);
}

void BankArea::Seal() {
    // The head bank calls this for all its branches, and the check keeps unbuilt ones from paying
    // out sale money.
    if (state != BankState::Builded) return;
    Hero().money += oriData->SaleMoney();
    area_Main.allBuildCost -= oriData->BuildMoney();
    area_Main.allManageCost -= oriData->ManageMoney();
    suck = 0;
    state = BankState::WaitBuild;
    UpdateUI();
    area_Main.UpdateUI();
    // The deposits sold with the branch are not a fall of the bank's growth.
    area_Main.Suck_last = area_Main.Suck();
}

void BankArea::NextYear() {
    // The year in which a branch opens brings no growth; deposits start to rise a year later.
    if (state == BankState::Building) {
        state = BankState::Builded;
        UpdateUI();
        return;
    }
    if (state != BankState::Builded) return;
    const auto reputation = static_cast<double>(Hero().GetReputation());
    const auto draw = static_cast<double>(Rng().Range(kGrowthDrawMin, kGrowthDrawMax));
    // The floor at zero keeps a strongly negative reputation from turning growth around.
    const double speed = std::max(0.0, reputation / kReputationSpeedDivisor + oriData->rate_up / 100);
    const double ceiling = std::max(1.0, 1 + reputation / kReputationCeilingDivisor) * oriData->MarketSize();
    // Deposits move by a share of the gap to the ceiling. With reputation 500, rate_up 10, a
    // market of 1000, rate_changeUp 50 and a draw of 1, the speed is 0.2 and the ceiling 1005.
    // Deposits of 5 then grow by 0.2 * 1000 * 0.5 = 100 to 105. Deposits above the ceiling shrink
    // by the same rule.
    suck = suck + draw * speed * (ceiling - suck) * oriData->rate_changeUp / 100;
}

void BankArea::UpdateUI() {
    if (!oriData) return;
    // The normal look is restored first, so a branch leaving the Building state gets its button
    // and name back.
    btn.SetInteractable(true);
    txName.SetText(Tx(oriData->name));
    txName.SetActive(true);
    txBuilding.SetActive(false);
    switch (state) {
        case BankState::WaitBuild: bg.SetSprite(Img(oriData->icon_waitBuild)); break;
        case BankState::Building:
            bg.SetSprite(Img(oriData->icon_builded));
            btn.SetInteractable(false);
            txName.SetActive(false);
            txBuilding.SetActive(true);
            break;
        case BankState::Builded: bg.SetSprite(Img(oriData->icon_builded)); break;
        case BankState::None: break;
    }
}

void BankArea::Click() {
    Play(SoundType::Click);
    if (auto* bank = Bank()) bank->bankAreaDetail.Init(*this);
}

// --- The head bank -----------------------------------------------------------------------------------------

BankArea_Main::BankArea_Main(engine::Node* parent) : engine::Panel(parent, "BankArea_Main") {
    Caption(btnBuild, "tx_ui_foundBank");
    Caption(btnDetail, "tx_ui_detail");
    Caption(btnSealConfirm, "tx_ui_sellBank");
    Caption(btnSealCancel, "tx_ui_cancel");
    Caption(txDangerCaption, "tx_ui_bankRisk");
    Caption(txBuildCostCaption, "tx_ui_bankTotalCost");
    Caption(txManageCaption, "tx_ui_bankManage");
    Caption(txSuckCaption, "tx_ui_bankDeposit");
    Caption(txHostCaption, "tx_ui_bankManager");
    Caption(txCharge, "tx_ui_noManager");
    btnBuild.onClick.Add([this] { Click(); }, this);
    btnDetail.onClick.Add([this] { ShowDetail(); }, this);
    btnSealConfirm.onClick.Add([this] { Seal(); }, this);
    btnSealCancel.onClick.Add(
        [this] {
            Play(SoundType::Close);
            objSealMainBankTab.SetActive(false);
        },
        this);
}

BankArea_Main::~BankArea_Main() = default;

void BankArea_Main::Init() {
    oriData = BankDataDBModel::Instance().Get(BankData::kHeadBankId);
    name = CommonTools::GetBankName();
    InitBranch();
    UpdateUI();
    Suck_last = 0;
}

void BankArea_Main::InitBranch() {
    // listArea refers to the items in objItem, so the two are emptied and refilled together, in
    // table order.
    listArea.clear();
    objItem.Clear();
    const auto& rows = BankDataDBModel::Instance().GetList();
    // The first row gets no branch, so the order of the table matters here.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        auto& branch = objItem.Add(*this);
        branch.Init(rows[i]);
        listArea.push_back(&branch);
    }
}

double BankArea_Main::Suck() const {
    double total = 0;
    // No state check is needed for closed branches, because Seal and BreakUp both set suck to 0.
    for (const auto& branch : listArea) total += branch->suck;
    return total;
}

int BankArea_Main::GetAreaCount() const {
    return static_cast<int>(
        std::count_if(listArea.begin(), listArea.end(), [](const auto& b) { return b->state == BankState::Builded; }));
}

float BankArea_Main::Rate_FinanciaRisk() const {
    const auto* child = childEntity.get();
    if (!child) return rate_financiaRisk;
    // A manager lowers the risk only in the returned value; the stored risk stays as it is. A
    // stored 10 with a share of 0.2 gives 8 before the clamp.
    const auto share = static_cast<float>(kManagerRiskShare * links::ChildBankCoefficient(*child));
    return ClampRisk(rate_financiaRisk * (1.0f - share));
}

float BankArea_Main::CalRiskRate() {
    rate_financiaRisk = ClampRisk(rate_financiaRisk + Rng().Range(rate_financialRiskMin, rate_financialRiskMax));
    return rate_financiaRisk;
}

void BankArea_Main::AddRiskRate(float exRate) {
    rate_financiaRisk = ClampRisk(rate_financiaRisk + exRate);
    UpdateUI();
}

void BankArea_Main::ActItemNextYear() {
    for (auto& branch : listArea) branch->NextYear();
}

void BankArea_Main::Build() {
    auto& run = core::GameDataController::Instance();
    run.tag_hasOpenBank = true;
    // Founding the bank gives no protected years, so a storm can come in the first one. No money
    // is taken here and the cost totals do not change.
    allowBreakCal = 0;
    state = BankState::Builded;
    // A warm life halves the risk once, at its first founding.
    if (run.tag_warm && tag_halfRiskRate) {
        tag_halfRiskRate = false;
        rate_financiaRisk = ClampRisk(rate_financiaRisk * 0.5f);
    }
    UpdateUI();
}

double BankArea_Main::YearResult(double deposits, double badDebtShare, double loanRate) {
    // Sound deposits earn the loan rate and bad ones are lost whole. Deposits of 1000 with a share
    // of 0.1 and a rate of 10 give 90 - 100 = -10; with a share of 0 they give 100.
    return (1 - badDebtShare) * deposits * loanRate / 100 - deposits * badDebtShare;
}

void BankArea_Main::RecordYear(const std::string& text, double amount, const std::string& titleKey) {
    if (auto* hints = Hints())
        hints->RecordBBC(core::IncomeHintEvent(text, amount), core::BBCState::Bank, Tx(titleKey));
}

void BankArea_Main::NextYear() {
    // Before the bank is founded only the risk drifts, so its value at founding depends on the
    // years passed.
    if (state == BankState::WaitBuild) {
        CalRiskRate();
        return;
    }
    auto& hero = Hero();
    // Counted down before the storm test. A value of 3 set in a storm year becomes 2, 1 and 0, so
    // ordinary storms can return in the third year after it.
    allowBreakCal = std::max(0, allowBreakCal - 1);
    hero.money -= allManageCost;
    const float risk = childEntity ? rate_financiaRisk_former : Rate_FinanciaRisk();
    const auto* bank = Bank();
    const bool forced = bank && bank->tag_testMustMeetStorm;
    const int roll = Rng().Range(0, 100);
    bool storm = false;
    // A risk of 12 is met by rolls below 12.
    if (risk > static_cast<float>(roll) || forced) {
        if (allowBreakCal == 0 || forced) {
            allowBreakCal = kProtectYearsAfterStorm;
            storm = true;
        } else if (links::S3ShowSpecialHint()) {
            // This storm breaks through the protected years and does not restart their countdown.
            storm = true;
        }
    }
    const double deposits = Suck();
    const double share = storm ? static_cast<double>(Rng().Range(rate_badDebtMin, rate_badDebtMax)) / 100 : 0;
    finalEearning = YearResult(deposits, share, rate_loan);
    // The bonuses raise a gain only; a loss is left at its full size. Bonuses of 0.1 and 0.2
    // multiply a gain by 1.3.
    if (finalEearning > 0) finalEearning *= 1 + hero.adjFere_3011 + links::S2MulLastYear();
    tag_breakUpWarning = false;

    if (!storm) {
        hero.money += finalEearning;
        hero.ChangeMood(mood_earn);
        RecordYear(TxF("tx_ui_bankEearn", {Money(finalEearning)}), finalEearning, "tx_ui_bankIncomeTip");
        // Drift and growth come after the result is booked, so they count from next year on.
        CalRiskRate();
        ActItemNextYear();
    } else {
        hero.ChangeMood(mood_metStormDes);
        // A storm can still end in a gain: bad debts of 5 percent on 1000 at a rate of 10 leave 95
        // - 50 = 45.
        if (finalEearning >= 0) {
            hero.money += finalEearning;
            RecordYear(TxF("tx_ui_bankEearn", {Money(finalEearning)}), finalEearning, "tx_ui_bankMetRiskButEearn");
            CalRiskRate();
            ActItemNextYear();
        } else if (hero.GetTotalMoney() - allBuildCost >= -finalEearning) {
            // The hero can cover the loss: the storm question decides, and the year waits for it.
            tag_breakUpWarning = true;
            // The test above leaves building costs out of the cover: a total of 500 with 300 built
            // covers a loss of up to 200. finalEearning keeps the loss, while money, risk and
            // branches stay as they are.
            RecordYear("", 0, "tx_ui_bankMetRisk_Break");
        } else {
            const double loss = finalEearning;
            // The loss itself is not taken from the hero's money here. The bank closes instead,
            // with its effects on mood and reputation.
            BreakUp();
            if (auto* hints = Hints())
                hints->ShowBankEventHint(TxF("tx_ui_bankBreakUp", {Money(loss), Digits(brokenReputationDecHigh)}),
                                         SoundType::PopTab);
            RecordYear(Tx("tx_ui_bankMoneyCantSupportBreakUp"), 0, "tx_ui_bankMetRisk_Break");
            BankBrokenSummary();
            if (links::S3ShowSpecialHint()) {
                const int bonus = links::S3ExBankBrokeReputation();
                hero.ChangeReputation(bonus);
                if (auto* hints = Hints())
                    hints->ShowBankEventHint(TxF("tx_code_drama_s3_hint_bank", {CommonTools::ValuePlusOrMinus(bonus)}),
                                             SoundType::PopTab);
            }
        }
    }
    UpdateUI();
    // Adds only the change since the last count: from 800 to 1000 it is 200. After a break-up both
    // values are 0 and nothing is added.
    hero.bankSeal += Suck() - Suck_last;
    Suck_last = Suck();
}

void BankArea_Main::BankBrokenSummary() {
    core::GameDataController::Instance().bankBreakUpTime += 1;
    links::Achievement1001();
}

void BankArea_Main::BreakUp() {
    auto& hero = Hero();
    // Gives back the upkeep that NextYear charged before the roll. It has to come before
    // allManageCost is set to 0 below.
    hero.money += allManageCost;
    for (auto& branch : listArea) {
        // Unlike Seal, a break-up pays no sale money for the branches.
        branch->suck = 0;
        branch->state = BankState::WaitBuild;
        branch->UpdateUI();
    }
    hero.ChangeMood(mood_metStormDes_further);
    hero.ChangeReputation(brokenReputationDecHigh);
    allBuildCost = 0;
    allManageCost = 0;
    state = BankState::WaitBuild;
    // The manager is sent back to work while the reference still leads to the child; it is dropped
    // right after.
    if (auto* child = childEntity.get()) links::ChildGoToWork(*child);
    childEntity.reset();
    UpdateUI();
    Suck_last = 0;
    const double target = links::AchievementValue(kMissionBankLoss);
    // Relies on finalEearning still holding this year's loss. The target is divided by 100 first,
    // so a target of 500 is met by a loss of 5.
    if (target / 100 <= -finalEearning) links::DailyMissionExecute(kMissionBankLoss, target, true);
}

void BankArea_Main::Seal() {
    // Each branch pays out and takes its own cost off the totals, then the head bank does the same
    // for its own row.
    for (auto& branch : listArea) branch->Seal();
    auto& hero = Hero();
    if (oriData) {
        hero.money += oriData->SaleMoney();
        allBuildCost -= oriData->BuildMoney();
        allManageCost -= oriData->ManageMoney();
    }
    state = BankState::WaitBuild;
    if (auto* child = childEntity.get()) links::ChildGoToWork(*child);
    childEntity.reset();
    UpdateUI();
    Play(SoundType::AddMoney);
    objSealMainBankTab.SetActive(false);
    Suck_last = 0;
}

int BankArea_Main::RiskBand(float risk) {
    // Counts the lower bounds reached, so 5 gives band 0, 12 gives 2 and 20 gives 4. riskColours
    // therefore needs five entries.
    int band = 0;
    for (const int from : kRiskBandFrom)
        if (risk >= static_cast<float>(from)) ++band;
    return band;
}

void BankArea_Main::UpdateUI() {
    txBuildCost.SetText(Money(allBuildCost));
    txManage.SetText(Money(allManageCost) + Tx("tx_ui_eachYear"));
    // Starts from the look without a manager; the block below replaces it when there is one.
    objCharge.SetActive(true);
    iconHost.SetActive(false);
    if (const auto* child = childEntity.get()) {
        txHostName.SetText(links::ChildName(*child));
        objCharge.SetActive(false);
        iconHost.SetSprite(links::ChildSexIcon(*child));
        iconHost.SetActive(true);
    }
    if (state == BankState::Builded) {
        objBuildContent.SetActive(true);
        objItem.SetActive(true);
        btnBuild.SetActive(false);
        txSuck.SetText(Money(Suck()));
        UpdateUI_Storm();
    } else if (state == BankState::WaitBuild) {
        objBuildContent.SetActive(false);
        txName.SetText(name);
        objItem.SetActive(false);
        btnBuild.SetActive(true);
    }
}

void BankArea_Main::UpdateUI_Storm() {
    // The colour follows the stored risk, while the number includes the manager's reduction and is
    // rounded up, so 7.2 reads as 8%.
    bgDanger.SetColor(riskColours[static_cast<std::size_t>(RiskBand(rate_financiaRisk))]);
    txDanger.SetText(Digits(static_cast<long long>(std::ceil(Rate_FinanciaRisk()))) + "%");
}

void BankArea_Main::Click() {
    if (RefuseInMoodBoom()) return;
    Play(SoundType::Click);
    if (auto* bank = Bank()) bank->bankBuildMainBank.Init();
}

void BankArea_Main::ShowDetail() {
    if (links::S3BanSealBank()) {
        Inform(Tx("tx_ui_drama_funtionBanned"));
        ShowHintText();
        return;
    }
    if (auto* bank = Bank()) bank->bankAreaDetail_Main.ShowTab();
}

void BankArea_Main::SealMainBankAsk() {
    if (RefuseInMoodBoom()) return;
    Play(SoundType::Click);
    // Only opens the question. The sale happens in Seal, when the confirm button is clicked.
    objSealMainBankTab.SetActive(true);
}

}  // namespace economy
