#include "autoplay/business.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "autoplay/purse.h"
#include "events/army/army_ctrl.h"
#include "events/army/army_fight.h"
#include "events/army/army_panels.h"
#include "events/salt_mines/bbc_salina_ctrl.h"
#include "events/salt_mines/salina_data.h"
#include "events/salt_mines/salina_panels.h"

namespace autoplay {
namespace {

/// The cash kept beside a purchase, as for land and industries: a bad year must not ruin the life.
constexpr double kMineReserve = 2;
constexpr double kCampaignReserve = 2;
/// The highest risk chance, in percent a year, that a mine is worked at; above it the mine goes slowly.
constexpr int kBearableRisk = 10;
/// A roll is worth it while it costs at most this share of the cash.
constexpr double kRollShare = 0.05;
/// Re-rolls of a weak general a year, and the margin over the enemy that the careful player wants.
constexpr int kMostRerolls = 6;
constexpr double kWinMargin = 1.05;
/// The worst spread of a battle.
constexpr double kLeastSpread = 0.95;
/// Total assets at which the business bar lets a player in.
constexpr double kBusinessAssets = 1e8;

/// Shows a page of the business bar; false when its tab refuses.
bool ShowPage(Hands& hands, core::GameCtrl& hub, const char* tab, const engine::Node& page) {
    if (hub.sysBtnState == core::SysBtnState::NormalGame) {
        if (!hands.Runtime().CanTap(hub.objBBCBtn)) return false;
        hands.Tap(hub.objBBCBtn);
    }
    if (hub.sysBtnState == core::SysBtnState::NormalGame) return false;
    if (!page.IsShown())
        if (auto* button = FindTappable(hands.Runtime(), tab)) hands.Tap(*button);
    return page.IsShown();
}

/// The risk chance of a mine at a speed this year, as its rules roll it (without a partner's skill).
int RiskAt(const events::BBC_SalinaCtrl& mines, const events::SalinaData& mine, events::SalinaExploitStats speed) {
    return mine.risk + mines.risk + mines.rules.Speed(speed).risk_K;
}

/// The speed a careful owner works a mine at: the fastest whose risk it bears, else the slowest that yields.
events::SalinaExploitStats ChosenSpeed(const events::BBC_SalinaCtrl& mines, const events::SalinaData& mine) {
    using Speed = events::SalinaExploitStats;
    for (Speed speed : {Speed::state_05, Speed::state_04, Speed::state_03})
        if (RiskAt(mines, mine, speed) <= kBearableRisk) return speed;
    return Speed::state_02;
}

/// The expected fight value of the area's generals with a set of its types: the battle's own sum at its
/// worst spread.
double ExpectedFight(const events::ArmyArea& area, const std::vector<const events::ArmyTypeData*>& types) {
    std::vector<const events::GeneralData*> generals;
    for (const auto& slot : area.listGeneralItemData)
        if (slot.generalData) generals.push_back(&*slot.generalData);
    if (types.empty() || generals.empty()) return 0;
    double sum = 0, ranks = 0;
    for (const auto* type : types) {
        ranks += type->index;
        for (const auto* general : generals) sum += general->GetPropertyValue(type->armyType);
    }
    const double n = static_cast<double>(area.listGeneralItemDataID.size());
    const double g = sum / (static_cast<double>(types.size()) * static_cast<double>(generals.size()));
    const double s = std::max(50 * std::pow(g * (0.08 * n + 1) / 100 - 0.5, 3) + 1.8, 0.01);
    const double c = (12 - ranks / static_cast<double>(types.size())) * 0.55;
    return s * kLeastSpread * c * 1000;
}

/// Of the area's three weakest-ranked types, the set that fights best with the generals it has.
std::vector<const events::ArmyTypeData*> BestTypes(const events::ArmyArea& area) {
    std::vector<const events::ArmyTypeData*> weakest;
    for (const auto& type : area.listOvercomeType)
        if (weakest.size() < events::ArmyTypeChooseTab::kMostTypes) weakest.push_back(&type);
    std::vector<const events::ArmyTypeData*> best;
    double bestFight = -1;
    for (unsigned mask = 1; mask < (1u << weakest.size()); ++mask) {
        std::vector<const events::ArmyTypeData*> set;
        for (std::size_t i = 0; i < weakest.size(); ++i)
            if (mask & (1u << i)) set.push_back(weakest[i]);
        if (const double fight = ExpectedFight(area, set); fight > bestFight) {
            bestFight = fight;
            best = set;
        }
    }
    return best;
}

/// Chooses the types in the choice pop-up: what is chosen and should not be is taken off, then the rest.
void ChooseTypes(Hands& hands, events::ArmyFightAsk& panel, const std::vector<const events::ArmyTypeData*>& want) {
    auto& choice = panel.armyTypeChooseTab;
    if (!hands.Tap(panel.btnTypeChoose) || !choice.IsShown()) return;
    const auto wanted = [&](int id) {
        return std::any_of(want.begin(), want.end(), [id](const auto* type) { return type->ID == id; });
    };
    for (bool choosing : {false, true})
        for (auto& item : choice.tfContent)
            if (item->tag_chose != wanted(item->armyTypeData.ID) && item->tag_chose != choosing) hands.Tap(*item);
    hands.Tap(choice.btnOK);
}

/// Rolls a general into a slot, answering the price question.
bool Roll(Hands& hands, events::ArmyFightAsk& panel, engine::Button& button) {
    if (!hands.Runtime().CanTap(button) || !hands.Tap(button)) return false;
    if (panel.objRollGenearlAsk.IsShown()) hands.Tap(panel.btnRollYes);
    return true;
}

}  // namespace

bool Business::Step(Hands& hands) {
    auto* hub = Hub();
    if (!hub || !hub->bbc_salinaCtrl) return false;
    if (!hub->openBBC && core::Player::Instance().GetTotalMoney() < kBusinessAssets) return false;
    const bool acted = BuyMine(hands) || SetSpeeds(hands) || Campaign(hands);
    // Back to the normal bar, whose market and next-year button the rest of the year needs.
    if (hub->sysBtnState != core::SysBtnState::NormalGame) hands.Tap(hub->objBBCBtn);
    return acted;
}

bool Business::BuyMine(Hands& hands) {
    auto& hub = *Hub();
    auto& mines = *hub.bbc_salinaCtrl;
    // The dearest mine that the cash covers twice over, never one bought before (it costs half again).
    events::BBC_Salina* best = nullptr;
    for (auto* mine : mines.m_SalinaList) {
        const auto& data = mine->GetData();
        if (data.ifhasBuy || data.tag_buy || data.m_state != events::SalinaStats::normal) continue;
        if (data.coalMine_value <= 0 || kMineReserve * static_cast<double>(data.coalMine_value) > Cash()) continue;
        if (!best || data.coalMine_value > best->GetData().coalMine_value) best = mine;
    }
    if (!best || !m_tried.Untried("mine")) return false;
    if (!ShowPage(hands, hub, "tabClub", mines) || !hands.Tap(*best)) return true;
    auto& detail = mines.salina_Detail;
    if (hands.Runtime().CanTap(detail.buy_Obj) && hands.Tap(detail.buy_Obj) && mines.m_Deal.IsShown())
        hands.Tap(mines.m_Deal.buyButton);
    return true;
}

bool Business::SetSpeeds(Hands& hands) {
    auto& hub = *Hub();
    auto& mines = *hub.bbc_salinaCtrl;
    for (auto* mine : mines.m_SalinaList) {
        const auto& data = mine->GetData();
        if (!data.ifhasBuy || data.m_state != events::SalinaStats::normal) continue;
        const auto speed = ChosenSpeed(mines, data);
        if (speed == data.m_SalinaExploitStats || !m_tried.Untried("speed " + std::to_string(data.ID))) continue;
        if (!ShowPage(hands, hub, "tabClub", mines) || !hands.Tap(*mine)) return true;
        auto& button = *mines.salina_Detail.stateButtons[static_cast<std::size_t>(speed) - 1];
        if (hands.Runtime().CanTap(button)) hands.Tap(button);
        return true;
    }
    return false;
}

bool Business::Campaign(Hands& hands) {
    auto& hub = *Hub();
    auto* army = hub.armyCtrl;
    if (!army || army->CheckBattling() || !m_tried.Untried("campaign")) return false;
    // The first area still waiting whose cost the cash covers twice over: the map grows harder outward.
    events::ArmyArea* area = nullptr;
    for (auto& slot : army->listAreas)
        if (slot->state == events::ArmyAreaState::Waiting &&
            (slot->tag_hasPaid || kCampaignReserve * slot->enemyData.cost <= Cash())) {
            area = slot.get();
            break;
        }
    if (!area || !ShowPage(hands, hub, "tabArmy", *army) || !hands.Runtime().CanTap(*area) || !hands.Tap(*area))
        return !!area;
    auto& panel = army->armyFightAsk;
    if (!panel.IsShown()) return true;
    if (!area->tag_hasPaid) hands.Tap(panel.btnPay);
    if (!area->tag_hasPaid) return true;
    // Every slot gets a general, and the weakest is rolled again while the fight looks lost.
    for (auto& widget : panel.listGeneralItemUI)
        if (widget->generalItem_Data && widget->generalItem_Data->state == events::ArmyAddGeneralItemState::WaitAdd &&
            Affordable(widget->generalItem_Data->GetRollCost(army->armyConfigurationData.rollGeneralBaseMoney),
                       kRollShare))
            Roll(hands, panel, widget->btnUnlock);
    const double enemy = area->enemyData.fightValue * kWinMargin;
    for (int again = 0; again < kMostRerolls && ExpectedFight(*area, BestTypes(*area)) <= enemy; ++again) {
        events::ArmyFightAsk_GeneralItem_UI* weakest = nullptr;
        double weakestFight = 0;
        for (auto& widget : panel.listGeneralItemUI) {
            auto* slot = widget->generalItem_Data;
            if (!slot || !slot->generalData) continue;
            double fight = 0;
            for (const auto* type : BestTypes(*area)) fight += slot->generalData->GetPropertyValue(type->armyType);
            if (!weakest || fight < weakestFight) {
                weakest = widget.get();
                weakestFight = fight;
            }
        }
        if (!weakest ||
            !Affordable(weakest->generalItem_Data->GetRollCost(army->armyConfigurationData.rollGeneralBaseMoney),
                        kRollShare) ||
            !Roll(hands, panel, weakest->btnReroll))
            break;
    }
    const auto types = BestTypes(*area);
    if (ExpectedFight(*area, types) > enemy) {
        ChooseTypes(hands, panel, types);
        if (hands.Tap(panel.btnBattle)) return true;
    }
    // Not yet: the payment and the generals wait for next year's cash.
    if (panel.IsShown()) hands.Tap(panel.btnClose);
    return true;
}

}  // namespace autoplay
