/*
 * Drives the bank's popups: each is filled from the shared BankArea_Main or from one branch, then
 * shown, and its buttons change that same state. Founding and opening a branch act straight from
 * their own panel, while both detail panels pass a sale on to BankSealEnsure, which sells only on
 * confirmation. The storm question settles the loss held in finalEearning, either by charging the
 * hero or by breaking up the bank. Many handlers finish with ShowHintText, after the messages they
 * have queued or shown.
 */
#include "economy/bank/bank_panels.h"

#include <cmath>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "economy/common/economy_context.h"
#include "economy/links/links.h"
#include "foundation/format/common_tools_text.h"

namespace economy {

namespace {

constexpr int kTaskBranch = 4;  // scenario 1's task 1004: a branch opened

void MakePopup(engine::Panel& panel) {
    panel.SetLayer(engine::layer::kPopup);
    panel.SetModal(true);
}

// The handler keeps a reference to the panel, so the panel must live as long as the button can be
// clicked; the callers here pass a button that is a member of that same panel.
void CloseButton(engine::Button& button, engine::Panel& panel) {
    button.onClick.Add(
        [&panel] {
            Play(SoundType::Close);
            panel.SetActive(false);
        },
        &panel);
}

// Returns null when there is no hub or the hub holds no bank, so callers test the result before
// touching bank state.
BankCtrl* Bank() {
    auto* hub = Hub();
    return hub ? hub->bankCtrl : nullptr;
}

/// Opens the manager question of a bank or an industry: none without an adult child.
bool RefuseWithoutAdultChild() {
    const auto children = links::Children();
    // The empty list is tested first because none_of is true for an empty range; without this
    // branch a hero with no children would get the message about having no adult child.
    if (children.empty()) {
        ShowError(Tx("tx_code_noChildSholdMake"));
        return true;
    }
    if (std::none_of(children.begin(), children.end(), [](const links::ChildView& c) { return c.adult; })) {
        ShowError(Tx("tx_code_noAdultChild"));
        return true;
    }
    return false;
}

}  // namespace

// --- Founding --------------------------------------------------------------------------------------------------

BankBuildMainBank::BankBuildMainBank(engine::Node* parent) : engine::Panel(parent, "BankBuildMainBank", false) {
    MakePopup(*this);
    Title(*this, "tx_ui_foundBank");
    Caption(btnOk, "tx_ui_foundBank");
    btnOk.onClick.Add([this] { Click(); }, this);
    CloseButton(btnClose, *this);
}

// Stays hidden if the bank or its head row is missing. The limit shown is the same field Click
// tests, so the text and the check agree.
void BankBuildMainBank::Init() {
    const auto* bank = Bank();
    if (!bank || !bank->bankArea_Main.oriData) return;
    const BankData& head = *bank->bankArea_Main.oriData;
    txReputation.SetText(Digits(bank->bankArea_Main.buildReputationLimit));
    txCost.SetText(Money(head.BuildMoney()));
    txManage.SetText(Money(head.ManageMoney()));
    txNeed.SetText(TxF("tx_ui_bankFoundNeed", {Digits(bank->bankArea_Main.buildReputationLimit),
                                               Money(head.BuildMoney()), Money(head.ManageMoney())}));
    SetActive(true);
}

// Founds the head bank if both conditions hold, with an exact match enough for each. When
// reputation and cash both fall short, only the reputation message appears, since that branch is
// tested first. The dialog closes whether or not the founding succeeds.
void BankBuildMainBank::Click() {
    auto* bank = Bank();
    if (!bank || !bank->bankArea_Main.oriData) return;
    BankArea_Main& main = bank->bankArea_Main;
    auto& hero = Hero();
    const double cost = main.oriData->BuildMoney();
    const bool reputable = hero.GetReputation() >= main.buildReputationLimit;
    if (hero.money >= cost && reputable) {
        Play(SoundType::BankCreate);
        // The price is taken here, as main.Build() is given no cost to charge. The founding cost
        // must also enter allBuildCost, because BankSealEnsure::Init quotes the head bank's sale
        // price from that total.
        hero.money -= cost;
        main.allBuildCost += cost;
        main.allManageCost += main.oriData->ManageMoney();
        main.Build();
    } else if (!reputable) {
        Inform(Tx("tx_code_reputationNotEnough"), SoundType::ClickFail);
        ShowHintText();
    } else {
        ShowCashNotEnough();
        ShowHintText();
    }
    SetActive(false);
}

// --- A branch's detail -------------------------------------------------------------------------------------------

BankAreaDetail::BankAreaDetail(engine::Node* parent) : engine::Panel(parent, "BankAreaDetail", false) {
    MakePopup(*this);
    Caption(btnBuild, "tx_ui_openBranch");
    Caption(btnSeal, "tx_ui_sellBranch");
    btnBuild.onClick.Add([this] { Build(); }, this);
    btnSeal.onClick.Add([this] { Seal(); }, this);
    CloseButton(btnClose, *this);
}

// Thresholds are tested from the highest down, so the first match wins: 50 misses 71 but passes 41
// and gets the second word. Exactly -21 still gets the fourth word, and anything lower falls
// through to the last.
std::string BankAreaDetail::GetSuckSpeedWord(double rate_up) {
    if (rate_up >= 71) return Tx("tx_code_jiKuai_bank");
    if (rate_up >= 41) return Tx("tx_code_kuai_bank");
    if (rate_up >= 11) return Tx("tx_code_zhong_bank");
    if (rate_up >= -21) return Tx("tx_code_man_bank");
    return Tx("tx_code_jiMan_bank");
}

// The branch must already have its oriData row, which is read without a check. The reference is
// kept in area for the Build and Seal buttons to use later.
void BankAreaDetail::Init(BankArea& branch) {
    area = branch;
    const BankData& row = *branch.oriData;
    icon.SetSprite(Img(row.icon_builded));
    txName.SetText(Tx(row.name) + Tx("tx_ui_fenHao"));
    // The panel is reused for every branch, so all state-dependent widgets are hidden first;
    // otherwise the sell button of a built branch could linger when an unbuilt one is opened. A
    // branch in any state other than WaitBuild or Builded shows neither button.
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             &btnBuild, &btnSeal, &txBuildCost, &txManageCost, &txMarketAmount, &txAssetRate, &txSuck, &txSuckSpeed})
        node->SetActive(false);
    txBuildCost.SetText(Tx("tx_ui_bankAsset") + Money(row.BuildMoney()));
    txManageCost.SetText(Tx("tx_ui_manageCost") + Money(row.ManageMoney()) + Tx("tx_ui_eachYear"));
    txMarketAmount.SetText(Tx("tx_ui_marketAmount") + Money(row.MarketSize()));
    txSuck.SetText(Tx("tx_ui_bankSuck") + Money(branch.suck));
    txSuckSpeed.SetText(Tx("tx_ui_suckSpeed") + GetSuckSpeedWord(row.rate_up));
    if (branch.state == BankState::WaitBuild) {
        for (engine::Node* node :
             std::initializer_list<engine::Node*>{&btnBuild, &txBuildCost, &txMarketAmount, &txSuckSpeed})
            node->SetActive(true);
    } else if (branch.state == BankState::Builded) {
        for (engine::Node* node :
             std::initializer_list<engine::Node*>{&btnSeal, &txMarketAmount, &txSuck, &txSuckSpeed})
            node->SetActive(true);
    }
    SetActive(true);
}

void BankAreaDetail::Build() {
    BankArea* branch = area.get();
    if (!branch) return;
    if (RefuseInMoodBoom()) return;
    // This only checks that the cash is there; nothing is deducted in this method. Passing true to
    // Build marks the opening as a paid one.
    if (Hero().money >= branch->oriData->BuildMoney()) {
        Play(SoundType::BankCreate);
        branch->Build(true);
        links::S1ActSkill(kTaskBranch);
    } else {
        ShowCashNotEnough();
        ShowHintText();
    }
    SetActive(false);
}

void BankAreaDetail::Seal() {
    // The scenario ban is checked before the mood refusal, and both leave the panel open. Past
    // them nothing is sold yet: the branch goes to BankSealEnsure and this panel closes.
    if (links::S3BanSealBank()) {
        Inform(Tx("tx_ui_drama_funtionBanned"));
        ShowHintText();
        return;
    }
    if (RefuseInMoodBoom()) return;
    Play(SoundType::AddMoney);
    if (auto* bank = Bank()) bank->bankSealEnsure.Init(area.get());
    SetActive(false);
}

// --- The head bank's detail ------------------------------------------------------------------------------------

BankAreaDetail_Main::BankAreaDetail_Main(engine::Node* parent) : engine::Panel(parent, "BankAreaDetail_Main", false) {
    MakePopup(*this);
    Caption(btnFindHost, "tx_ui_findManager");
    Caption(btnSeal, "tx_ui_sellBank");
    Caption(txZhanggui, "tx_ui_noManager");
    btnFindHost.onClick.Add([this] { FindHost(); }, this);
    btnSeal.onClick.Add([this] { Seal(); }, this);
    CloseButton(btnClose, *this);
}

void BankAreaDetail_Main::ShowTab() {
    const auto* bank = Bank();
    if (!bank) return;
    const BankArea_Main& main = bank->bankArea_Main;
    txName.SetText(main.name + Tx("tx_ui_zongHao"));
    // All three manager widgets are reset before one case is chosen, so a manager's portrait or
    // name does not remain after the post falls empty.
    txZhanggui.SetActive(false);
    imgZhanggui.SetActive(false);
    txZhangguiName.SetActive(false);
    if (const auto* child = main.childEntity.get()) {
        imgZhanggui.SetSprite(links::ChildSexIcon(*child));
        txZhangguiName.SetText(links::ChildName(*child));
        imgZhanggui.SetActive(true);
        txZhangguiName.SetActive(true);
    } else {
        txZhanggui.SetActive(true);
    }
    SetActive(true);
}

void BankAreaDetail_Main::FindHost() {
    if (RefuseWithoutAdultChild()) return;
    Play(SoundType::Click);
    auto* bank = Bank();
    if (!bank) return;
    // With a manager in post the player is first asked about replacing them; with none there is
    // nobody to replace, so the choice of a child opens directly.
    if (const auto* child = bank->bankArea_Main.childEntity.get()) {
        bank->bankChangeHost.Init(*child);
    } else {
        bank->bankChangeHost.TurnToChild();
    }
}

void BankAreaDetail_Main::Seal() {
    if (RefuseInMoodBoom()) return;
    Play(SoundType::AddMoney);
    // Null tells BankSealEnsure that the head bank is being sold rather than a branch.
    if (auto* bank = Bank()) bank->bankSealEnsure.Init(nullptr);
    SetActive(false);
}

// --- The manager question -----------------------------------------------------------------------------------------

BankChangeHost::BankChangeHost(engine::Node* parent) : ManagerQuestion(parent, "BankChangeHost") {}

void BankChangeHost::Init(const family::ChildEntity& child) {
    // The coefficient becomes a whole percentage with its sign flipped: 0.125 gives 12.5, floored
    // to 12 and shown as -12. Flooring happens before the negation, so -0.125 floors to -13 and
    // shows as 13.
    const auto percent = -static_cast<int>(std::floor(links::ChildBankCoefficient(child) * 100));
    AskToReplace(TxF("tx_code_bankExchangHostAsk", {links::ChildName(child), SignedPercent(percent)}));
}

void BankChangeHost::CloseDetail() {
    if (auto* bank = Bank()) bank->bankAreaDetail_Main.SetActive(false);
}

// --- The sell confirmation ------------------------------------------------------------------------------------------

BankSealEnsure::BankSealEnsure(engine::Node* parent) : engine::Panel(parent, "BankSealEnsure", false) {
    MakePopup(*this);
    Caption(btnSeal, "tx_ui_ok");
    Caption(btnClose, "tx_ui_cancel");
    btnSeal.onClick.Add([this] { Seal(); }, this);
    btnClose.onClick.Add([this] { Close(); }, this);
}

// Remembers what is to be sold and quotes its price. Seal reads bankArea again on confirmation, so
// this must run before each showing or the dialog would act on the previous choice.
void BankSealEnsure::Init(BankArea* branch) {
    bankArea = branch;
    const auto* bank = Bank();
    if (!bank || !bank->bankArea_Main.oriData) return;
    const BankArea_Main& main = bank->bankArea_Main;
    std::string name;
    double amount = 0;
    if (branch) {
        name = Tx(branch->oriData->name) + Tx("tx_ui_fenHao");
        amount = branch->oriData->SaleMoney();
    } else {
        name = main.name + Tx("tx_ui_zongHao");
        // The head bank is priced on the accumulated build cost, not its own row's cost: a total
        // of 500 million at a rate_seal of 60 quotes 300 million.
        amount = main.allBuildCost * main.oriData->rate_seal / 100;
    }
    txContent.SetText(TxF("tx_code_sealBankContent", {name, Money(amount)}));
    SetActive(true);
}

void BankSealEnsure::Seal() {
    Play(SoundType::AddMoney);
    if (auto* branch = bankArea.get()) {
        branch->Seal();
    } else if (auto* bank = Bank()) {
        bank->bankArea_Main.Seal();
    }
    SetActive(false);
}

void BankSealEnsure::Close() {
    Play(SoundType::Close);
    SetActive(false);
}

// --- The chain's popups ---------------------------------------------------------------------------------------------

BankHint::BankHint(engine::Node* parent) : engine::Panel(parent, "BankHint", false) {
    MakePopup(*this);
    Title(*this, "tx_ui_bank");
    Caption(btnClose, "tx_ui_ok");
    btnClose.onClick.Add([this] { Close(); }, this);
}

void BankHint::ShowMsg(const core::HintEvent& event) {
    txContent.SetText(event.text);
    Play(event.soundType);
    SetActive(true);
}

void BankHint::Close() {
    Play(SoundType::Close);
    SetActive(false);
    ShowHintText();
}

BankRiskAsk::BankRiskAsk(engine::Node* parent) : engine::Panel(parent, "BankRiskAsk", false) {
    MakePopup(*this);
    Title(*this, "tx_ui_bank");
    btnYes.onClick.Add([this] { Yes(); }, this);
    btnNo.onClick.Add([this] { No(); }, this);
}

void BankRiskAsk::Init() {
    const auto* bank = Bank();
    if (!bank) return;
    const BankArea_Main& main = bank->bankArea_Main;
    // finalEearning is negative when this question is asked, so it is negated to show the loss as
    // a positive amount.
    txTitle.SetText(TxF("tx_ui_bankRiskAsk", {Money(-main.finalEearning)}));
    const std::string yes = TxF("tx_code_bankKeepInvest", {Digits(main.brokenReputationDecLow)}) + " ";
    const std::string no = TxF("tx_code_bankBrokenResult", {Digits(main.brokenReputationDecHigh)}) + " ";
    txInf_yes_bt.SetText(yes);
    txInf_yes.SetText(yes);
    txInf_no_bt.SetText(no);
    txInf_no.SetText(no);
    SetActive(true);
}

void BankRiskAsk::Yes() {
    auto* bank = Bank();
    if (!bank) return;
    BankArea_Main& main = bank->bankArea_Main;
    auto& hero = Hero();
    // Adding the negative result charges the hero: 500 million in cash with a result of -300
    // million leaves 200 million. It is then set to zero so the same loss cannot be charged again.
    hero.money += main.finalEearning;
    hero.ChangeReputation(main.brokenReputationDecLow);
    main.finalEearning = 0;
    Inform(Tx("tx_ui_bankMakeUpMoney"));
    // The yearly steps run only on this path, after the loss is settled, and the redraw comes last
    // so it shows their outcome. No calls BreakUp instead.
    main.CalRiskRate();
    main.ActItemNextYear();
    main.UpdateUI();
    SetActive(false);
    ShowHintText();
}

void BankRiskAsk::No() {
    auto* bank = Bank();
    if (!bank) return;
    BankArea_Main& main = bank->bankArea_Main;
    main.BreakUp();
    Inform(Tx("tx_ui_bankBreakUpAtOnce"));
    SetActive(false);
    // The count goes up before the achievement call, so whatever reads it there already includes
    // this break-up.
    core::GameDataController::Instance().bankBreakUpTime += 1;
    links::Achievement1001();
    if (links::S3ShowSpecialHint()) {
        const int bonus = links::S3ExBankBrokeReputation();
        // This change is separate from the figure quoted in the question and applies only while
        // the scenario's special hint is on.
        Hero().ChangeReputation(bonus);
        Inform(TxF("tx_code_drama_s3_hint_bank", {CommonTools::ValuePlusOrMinus(bonus)}));
    }
    ShowHintText();
}

BankCtrl::BankCtrl(engine::Node* parent) : engine::Panel(parent, "BankCtrl") { Title(*this, "tx_ui_bank"); }

}  // namespace economy
