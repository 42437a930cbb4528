// What the economy asks of partners and family: the banquet rewards that change prices and sales, the
// partners that count sales or wait for an industry upgrade, the children that manage industries and the
// bank, the family panels that follow the house, and the pastimes of the spending menu.
#include <string>
#include <vector>

#include "core/hero/player.h"
#include "economy/links/links.h"
#include "economy/spend/spend_ctrl.h"
#include "engine/runtime.h"
#include "family/banquets/banquet_ctrl.h"
#include "family/banquets/banquet_data.h"
#include "family/children/child_ctrl.h"
#include "family/children/child_entity.h"
#include "family/children/child_show.h"
#include "family/children/family_ctrl.h"
#include "family/dating/date_ctrl.h"
#include "family/dating/fere_ctrl.h"
#include "family/life.h"
#include "family/mood/entertain_ctrl.h"
#include "family/partners/fere_ps_1000.h"
#include "family/partners/fere_ps_2000.h"

namespace economy::links {

namespace {

/// The banquet row whose reward multiplies every goods price.
constexpr int kPriceBanquet = 4002;

}  // namespace

// --- Banquet rewards -----------------------------------------------------------------------------------------

double Banquet4002Factor() {
    const auto* row = family::BanquetDataDBModel::Instance().Get(kPriceBanquet);
    return row ? row->awardValue : 1;
}

double BanquetAwardValue(const family::BanquetData& banquet) { return banquet.awardValue; }

// --- Partners waiting for the economy ----------------------------------------------------------------------------

void Fere1002CountSale(std::int64_t units) {
    if (auto* dating = family::life::Dating(); dating && dating->ferePs_1002)
        dating->ferePs_1002->allSealGoodCount += units;
}

void Fere2002CheckAppear() {
    if (auto* dating = family::life::Dating(); dating && dating->ferePs_2002)
        dating->ferePs_2002->CheckAppearCondition();
}

// --- Children as managers ------------------------------------------------------------------------------------------

std::vector<ChildView> Children() {
    std::vector<ChildView> views;
    if (auto* children = family::life::Children())
        for (const auto* child : children->Children())
            views.push_back({child->name, child->GetSexIcon(), child->IsAdult()});
    return views;
}

std::string ChildName(const family::ChildEntity& child) { return child.name; }
std::string ChildSexIcon(const family::ChildEntity& child) { return child.GetSexIcon(); }
double ChildIndustryCoefficient(const family::ChildEntity& child) { return child.hostCoefficient_Industry; }
double ChildBankCoefficient(const family::ChildEntity& child) { return child.hostCoefficient_Bank; }
void ChildGoToWork(family::ChildEntity& child) { child.GoToWork(); }

void ChildRefreshViews(family::ChildEntity& child) {
    if (auto* panel = family::life::ChildPanel()) panel->RefreshChild(child);
}

void ChildrenRefreshDetails() {
    auto* children = family::life::Children();
    if (!children) return;
    for (auto* child : children->Children())
        if (auto* content = child->pfItemContent.get()) content->UpdateUI();
}

void ShowFamilyChildTab() {
    if (auto* family = family::life::Family()) family->ShowChildTab();
}

// --- The household and the house ------------------------------------------------------------------------------------

int PartnerCount() { return static_cast<int>(family::life::Hero().listFere.size()); }

int ChildCount() {
    auto* children = family::life::Children();
    return children ? static_cast<int>(children->Children().size()) : 0;
}

void FereInitForHouse() {
    if (auto* spouses = family::life::Spouses()) spouses->Init();
}

void FereCreateSlots() {
    if (auto* spouses = family::life::Spouses()) spouses->CreateFereItem();
}

void ChildShowRefresh() {
    if (auto* panel = family::life::ChildPanel()) panel->UpdateUI();
}

void DivorceEveryone() {
    auto& hero = family::life::Hero();
    // Each divorce takes its spouse out of the list, so the loop runs over a copy; every child goes along.
    const auto spouses = hero.listFere;
    for (const auto& ref : spouses) {
        if (auto* spouse = ref.get()) {
            spouse->tag_mustTakeChildrenAway = true;
            spouse->Divorce();
        }
    }
    hero.ClearAllFere();
    if (auto* fereCtrl = family::life::Spouses()) {
        fereCtrl->ClearFereItem();
        fereCtrl->CreateFereItem();
        fereCtrl->UpdateUI();
    }
    if (auto* dating = family::life::Dating()) dating->ShowNoneText();
    if (auto* fereCtrl = family::life::Spouses()) fereCtrl->HideMsg(true);
}

// --- The pastimes of the spending menu ------------------------------------------------------------------------------

void SpendInit(SpendCtrl& hub) {
    if (hub.m_EnterCtrl) hub.m_EnterCtrl->InitActivities();
}

void ShowTalkWill() {
    if (auto* entertain = family::life::Entertain()) entertain->talk.Show();
}

void ShowDrinksanhua() {
    if (auto* entertain = family::life::Entertain()) entertain->drink.Show();
}

void ShowBet() {
    if (auto* entertain = family::life::Entertain()) entertain->bet.Show();
}

void ShowBanquet() {
    if (auto* banquets = family::life::Banquets()) banquets->Show();
}

void CloseSpendPanels() {
    if (auto* entertain = family::life::Entertain()) entertain->CloseActivities();
}

}  // namespace economy::links

namespace family::links {

namespace {

/// The economy's spending menu on the entertainment screen, made with the family's parts of a life.
engine::Ref<economy::SpendCtrl>& SpendMenu() {
    return engine::Runtime::Current().Single<engine::Ref<economy::SpendCtrl>>();
}

}  // namespace

void SetSpendMenu(economy::SpendCtrl* menu) { SpendMenu() = menu; }

void SpendCtrlInit(EntertainCtrl& screen) {
    if (auto* menu = SpendMenu().get()) menu->Init(screen);
}

void ShowSpendMenu() {
    if (auto* menu = SpendMenu().get()) menu->SetActive(true);
}

void HideSpendMenu() {
    if (auto* menu = SpendMenu().get()) menu->SetActive(false);
}

}  // namespace family::links
