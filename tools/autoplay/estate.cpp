#include "autoplay/estate.h"

#include <utility>

#include "autoplay/purse.h"
#include "core/game/game_ctrl.h"
#include "core/game/life_tabs.h"
#include "core/hero/player.h"
#include "economy/bank/bank_area.h"
#include "economy/bank/bank_data.h"
#include "economy/bank/bank_panels.h"
#include "economy/house/house_ctrl.h"
#include "economy/industry/industry_ctrl.h"
#include "family/children/family_ctrl.h"

namespace autoplay {
namespace {

/// Steps a carousel by its arrows until the card is the chosen one, as a player brings a card into view
/// before pressing on it.
void Bring(Hands& hands, MoveItem& carousel, const engine::Node& card) {
    const auto& cards = carousel.tfContent;
    const auto found = std::find_if(cards.begin(), cards.end(), [&](const auto& ref) { return ref.get() == &card; });
    if (found == cards.end()) return;
    const int wanted = static_cast<int>(found - cards.begin());
    for (std::size_t step = 0; step < cards.size() && carousel.targetNumber != wanted; ++step) {
        engine::Button* arrow = carousel.targetNumber < wanted ? carousel.btnRight.get() : carousel.btnLeft.get();
        if (!arrow || !hands.Tap(*arrow)) return;
    }
}

/// A careful player keeps this many times a purchase in hand, so that a bad year cannot ruin the life.
constexpr double kLandReserve = 1.5;
constexpr double kBuildReserve = 1.25;
constexpr double kUpgradeReserve = 1.5;
constexpr double kHouseReserve = 5;
constexpr double kBankReserve = 2;

/// The expected yearly return of an industry, for choosing among those that can be afforded.
double ExpectedReturn(const economy::IndustryData& industry) {
    return static_cast<double>(industry.price) * (industry.income_min + industry.income_max) / 2;
}

/// Shows the industry board, as its tab does.
bool ShowBoard(Hands& hands, core::GameCtrl& hub) {
    auto& tabs = static_cast<core::NormalLifeTabs&>(*hub.m_systemController);
    if (!hub.industryCtrl->IsShown()) hands.Tap(tabs.tabCompany);
    return hub.industryCtrl->IsShown();
}

/// Shows the bank page of the business bar.
bool ShowBank(Hands& hands, core::GameCtrl& hub) {
    if (hub.sysBtnState == core::SysBtnState::NormalGame) hands.Tap(hub.objBBCBtn);
    if (!hub.bankCtrl->IsShown())
        if (auto* tab = FindTappable(hands.Runtime(), "tabBank")) hands.Tap(*tab);
    return hub.bankCtrl->IsShown();
}

/// Back to the normal bar, whose market and next-year button the rest of the year needs.
void LeaveBusinessBar(Hands& hands, core::GameCtrl& hub) {
    if (hub.sysBtnState != core::SysBtnState::NormalGame) hands.Tap(hub.objBBCBtn);
}

}  // namespace

bool Estate::Step(Hands& hands) {
    auto* hub = Hub();
    if (!hub || !hub->industryCtrl || !hub->m_systemController) return false;
    if (BuyLand(hands) || Build(hands) || Upgrade(hands) || MoveHouse(hands)) return true;
    if (FoundBank(hands) || OpenBranch(hands)) return true;
    // Back to the market, where the year is turned.
    auto& tabs = static_cast<core::NormalLifeTabs&>(*hub->m_systemController);
    if (!hub->industryCtrl->IsShown() && !hub->houseCtrl->IsShown()) return false;
    return m_tried.Untried("market") && hands.Tap(tabs.tabMarket);
}

bool Estate::BuyLand(Hands& hands) {
    auto& hub = *Hub();
    auto* tile = hub.industryCtrl->curLand();
    if (!tile || Cash() < kLandReserve * static_cast<double>(tile->unlockPrice) || !m_tried.Untried("land"))
        return false;
    if (!ShowBoard(hands, hub) || !hands.Tap(tile->unlock_btn)) return true;
    auto& dialog = hub.industryCtrl->m_BuyLand_ctrl;
    if (!hands.Tap(dialog.btnBuy) && dialog.IsShown()) hands.Tap(dialog.btnClose);
    return true;
}

bool Estate::Build(Hands& hands) {
    auto& hub = *Hub();
    auto& board = *hub.industryCtrl;
    for (auto& slot : board.tf_Content) {
        if (slot->state != economy::IndustryState::None) continue;
        if (!m_tried.Untried("build " + std::to_string(slot->industry_No))) continue;
        if (!ShowBoard(hands, hub) || !hands.Tap(slot->btnChoose)) return true;
        auto& chooser = board.m_Choose_ctrl;
        economy::Industry_Choose_Item* best = nullptr;
        for (auto* entry : chooser.m_Choose_Item) {
            if (!entry->choose_Btn.IsInteractable() || !hands.Runtime().CanTap(entry->choose_Btn)) continue;
            if (kBuildReserve * entry->m_data.price > Cash()) continue;
            if (!best || ExpectedReturn(entry->m_data) > ExpectedReturn(best->m_data)) best = entry;
        }
        if (best && hands.Tap(best->choose_Btn) && hands.Tap(chooser.btnBuild)) return true;
        if (chooser.IsShown()) hands.Tap(chooser.btnClose);
        return true;
    }
    return false;
}

bool Estate::Upgrade(Hands& hands) {
    auto& hub = *Hub();
    auto& board = *hub.industryCtrl;
    for (auto& slot : board.tf_Content) {
        if (slot->state != economy::IndustryState::Open || !slot->GetData()) continue;
        if (slot->GetData()->GetUpCost() * kUpgradeReserve > Cash()) continue;
        if (!m_tried.Untried("upgrade " + std::to_string(slot->industry_No))) continue;
        if (!ShowBoard(hands, hub) || !hands.Runtime().CanTap(slot->up_Obj)) continue;
        hands.Tap(slot->up_Obj);
        auto& dialog = board.m_Industry_UpLevel;
        if (dialog.IsShown() && !hands.Tap(dialog.up_Button) && dialog.IsShown()) hands.Tap(dialog.btnClose);
        return true;
    }
    return false;
}

bool Estate::MoveHouse(Hands& hands) {
    auto& hub = *Hub();
    auto& houses = *hub.houseCtrl;
    if (!m_tried.Untried("house")) return false;
    // The cheapest house that can be bought from this one, when it is small beside the cash.
    const economy::HouseData* cheapest = nullptr;
    for (const auto& house : houses.listCurHouse) {
        if (!houses.curHouse || house.level != houses.curHouse->level + 1) continue;
        if (!cheapest || house.price < cheapest->price) cheapest = &house;
    }
    if (!cheapest || economy::HouseCtrl::GetDiscountPrice(*cheapest) * kHouseReserve > Cash()) return false;
    auto& tabs = static_cast<core::NormalLifeTabs&>(*hub.m_systemController);
    if (!houses.IsShown()) hands.Tap(tabs.tabFere);
    // The family tab opens the family panel, whose house tab shows the house.
    if (!houses.IsShown() && hub.familyCtrl && hub.familyCtrl->IsShown()) hands.Tap(hub.familyCtrl->tabHouse);
    if (!houses.IsShown() || !hands.Tap(houses.btnUpgrade)) return true;
    // Of the houses offered that the same rule allows, the one with most room for a spouse, then the dearest
    // (more reputation).
    economy::HouseUpGradeItem* best = nullptr;
    const economy::HouseData* bestHouse = nullptr;
    for (auto& row : houses.houseUpdate.tfContent) {
        const auto* house = houses.Find(row->houseId);
        if (!house || !hands.Runtime().CanTap(row->btnUpgrade)) continue;
        const double price = economy::HouseCtrl::GetDiscountPrice(*house);
        if (price * kHouseReserve > Cash()) continue;
        if (bestHouse && std::pair(house->fereLimit, price) <=
                             std::pair(bestHouse->fereLimit, economy::HouseCtrl::GetDiscountPrice(*bestHouse)))
            continue;
        best = row.get();
        bestHouse = house;
    }
    if (best) Bring(hands, houses.houseUpdate.carousel, *best);
    if (!best || !hands.Tap(best->btnUpgrade)) {
        if (houses.houseUpdate.IsShown()) hands.Tap(houses.houseUpdate.btnClose);
        return true;
    }
    // The house asks before it is bought.
    if (houses.houseUpdate.ask.IsShown()) hands.Tap(houses.houseUpdate.ask.btnBuy);
    return true;
}

bool Estate::FoundBank(Hands& hands) {
    auto& hub = *Hub();
    auto* bank = hub.bankCtrl;
    if (!bank || bank->bankArea_Main.state == economy::BankState::Builded) return false;
    const auto* head = bank->bankArea_Main.oriData;
    if (!head || head->buildCost * economy::BankData::coefficient_B * kBankReserve > Cash()) return false;
    if (core::Player::Instance().GetReputation() < bank->bankArea_Main.buildReputationLimit) return false;
    if (!m_tried.Untried("bank")) return false;
    if (ShowBank(hands, hub) && hands.Tap(bank->bankArea_Main.btnBuild) && bank->bankBuildMainBank.IsShown())
        hands.Tap(bank->bankBuildMainBank.btnOk);
    LeaveBusinessBar(hands, hub);
    return true;
}

bool Estate::OpenBranch(Hands& hands) {
    auto& hub = *Hub();
    auto* bank = hub.bankCtrl;
    if (!bank || bank->bankArea_Main.state != economy::BankState::Builded) return false;
    for (auto* branch : bank->bankArea_Main.listArea) {
        if (branch->state == economy::BankState::Builded || !branch->oriData) continue;
        if (branch->oriData->buildCost * economy::BankData::coefficient_B * kBankReserve > Cash()) continue;
        if (!m_tried.Untried("branch " + std::to_string(branch->oriData->ID))) continue;
        auto& detail = bank->bankAreaDetail;
        if (ShowBank(hands, hub) && hands.Tap(branch->btn)) {
            hands.Tap(detail.btnBuild);
            if (detail.IsShown()) hands.Tap(detail.btnClose);
        }
        LeaveBusinessBar(hands, hub);
        return true;
    }
    return false;
}

}  // namespace autoplay
