#include "autoplay/family.h"

#include "autoplay/purse.h"
#include "economy/house/house_ctrl.h"
#include "family/banquets/banquet_ctrl.h"
#include "family/banquets/banquet_panels.h"
#include "family/children/child_careers.h"
#include "family/dating/date_ctrl.h"
#include "family/dating/date_fere_msg.h"
#include "family/dating/date_item.h"
#include "family/mood/entertain_ctrl.h"
#include "family/partners/fere_person_base.h"

namespace autoplay {
namespace {

/// A date or a roll is worth it while it costs at most this share of the cash.
constexpr double kDateShare = 0.01;
constexpr double kRollShare = 0.01;
/// Dates with one partner a year at most: the good feeling climbs a step a date.
constexpr int kDatesPerYear = 12;
/// Partners courted a year at most.
constexpr int kPartnersPerYear = 2;
// A partner who refused on her condition is courted again after this many years, when the hero's
// fortune or name may have grown enough for her.
constexpr int kYearsAfterRefusal = 4;
/// Partner rolls a year at most; each costs twice the one before.
constexpr int kRollsPerYear = 2;
/// A banquet guest is lobbied while the attempt costs at most this share of the cash.
constexpr double kLobbyShare = 0.02;
/// The partner who marries only for years of the hero's life; the careful player keeps its years.
constexpr int kCostsYears = 2006;

/// Opens the dating list the way a player does: the pastimes tab, then dating.
family::DateCtrl* ShowDating(Hands& hands, core::GameCtrl& hub) {
    auto* pastimes = hub.entertainCtrl;
    auto* dating = hub.dateCtrl;
    if (!pastimes || !dating) return nullptr;
    if (!pastimes->IsShown())
        if (auto* open = FindTappable(hands.Runtime(), "tabEntertain")) hands.Tap(*open);
    if (pastimes->IsShown() && !dating->IsShown()) hands.Tap(pastimes->btnDate);
    return dating->IsShown() ? dating : nullptr;
}

/// Opens the banquets from the pastimes' spending menu.
family::BanquetCtrl* ShowBanquets(Hands& hands, core::GameCtrl& hub) {
    auto* banquets = family::BanquetCtrl::instance.get();
    if (!banquets || !hub.entertainCtrl) return nullptr;
    if (!banquets->IsShown()) {
        if (auto* open = FindTappable(hands.Runtime(), "tabEntertain"); open && !hub.entertainCtrl->IsShown())
            hands.Tap(*open);
        if (auto* open = FindTappable(hands.Runtime(), "btnBanquet")) hands.Tap(*open);
    }
    return banquets->IsShown() ? banquets : nullptr;
}

void CloseDating(Hands& hands, core::GameCtrl& hub) {
    if (auto* banquets = family::BanquetCtrl::instance.get(); banquets && banquets->IsShown()) {
        if (banquets->m_BanquetSelectTap.IsShown()) hands.Tap(banquets->m_BanquetSelectTap.btnClose);
        hands.Tap(banquets->btnClose);
    }
    if (hub.dateCtrl && hub.dateCtrl->dateFereMsg.IsShown()) hands.Tap(hub.dateCtrl->dateFereMsg.btnClose);
    if (hub.dateCtrl && hub.dateCtrl->IsShown()) hands.Tap(hub.dateCtrl->btnClose);
    if (hub.entertainCtrl && hub.entertainCtrl->IsShown()) hands.Tap(hub.entertainCtrl->btnClose);
}

}  // namespace

bool Family::Step(Hands& hands) {
    auto* hub = Hub();
    if (!hub || !hub->dateCtrl || !hub->entertainCtrl) return false;
    const bool acted = Date(hands) || Roll(hands) || Lobby(hands);
    CloseDating(hands, *hub);
    return acted;
}

bool Family::Date(Hands& hands) {
    auto& hub = *core::GameCtrl::instance;
    auto& dating = *hub.dateCtrl;
    // With as many spouses as the house holds, a wedding would be refused: the house comes first.
    if (!hub.houseCtrl || static_cast<int>(core::Player::Instance().listFere.size()) >= hub.houseCtrl->FereLimit() ||
        m_courted >= kPartnersPerYear)
        return false;
    for (auto* item : dating.GetShowFere()) {
        auto* partner = item->fereData.get();
        if (!partner || partner->tag_Marry || partner->ID == kCostsYears) continue;
        if (!Affordable(partner->AssociateCost(), kDateShare)) continue;
        if (RefusedLately(partner->ID) || !m_tried.Untried("date " + std::to_string(partner->ID))) continue;
        ++m_courted;
        if (!ShowDating(hands, hub) || !hands.Runtime().CanTap(item->btn) || !hands.Tap(item->btn)) return true;
        auto& panel = dating.dateFereMsg;
        for (int date = 0; date < kDatesPerYear && panel.IsShown() && !partner->tag_Marry; ++date) {
            if (!hands.Runtime().CanTap(panel.btnAssociate) || !hands.Tap(panel.btnAssociate)) break;
            // A refusal (the condition, or no room in the house) waits for another year.
            if (panel.objMarriageReject.IsShown()) {
                m_refused[partner->ID] = m_year;
                hands.Tap(panel.btnCloseReject);
                break;
            }
            if (!panel.IsShown()) break;
        }
        return true;
    }
    return false;
}

bool Family::RefusedLately(int partner) const {
    const auto refused = m_refused.find(partner);
    return refused != m_refused.end() && m_year - refused->second < kYearsAfterRefusal;
}

bool Family::Roll(Hands& hands) {
    auto& hub = *core::GameCtrl::instance;
    auto& dating = *hub.dateCtrl;
    if (!Affordable(dating.GetSpendMoney(), kRollShare)) return false;
    for (int roll = 0; roll < kRollsPerYear; ++roll)
        if (m_tried.Untried("roll " + std::to_string(roll))) {
            if (!ShowDating(hands, hub) || !hands.Runtime().CanTap(dating.roll_btn) || !hands.Tap(dating.roll_btn))
                return true;
            if (dating.objRollFereAskTab.IsShown()) hands.Tap(dating.btnRollSure);
            return true;
        }
    return false;
}

}  // namespace autoplay

namespace autoplay {

bool Family::PlaceChild(Hands& hands) {
    auto* hub = Hub();
    auto* ask = hub ? hub->childSetJobAsk : nullptr;
    if (!ask || !ask->IsShown() || !hands.Runtime().CanTap(ask->btnSelectJob)) {
        auto* choice = hub ? hub->childDelegate : nullptr;
        if (!choice || !choice->IsShown()) return false;
    }
    auto* choice = hub->childDelegate;
    if (choice && !choice->IsShown() && hands.Runtime().CanTap(ask->btnSelectHost)) hands.Tap(ask->btnSelectHost);
    if (choice && choice->IsShown()) {
        // A post without a manager shows the no-manager label.
        for (auto* list : {&choice->bankButtons, &choice->industryButtons})
            for (auto& post : *list)
                if (post->IsShown() && post->txZhanggui.IsShown() && hands.Runtime().CanTap(post->btn))
                    return hands.Tap(post->btn);
        hands.Tap(choice->btnClose);
    }
    if (ask && ask->IsShown() && hands.Runtime().CanTap(ask->btnSelectJob)) return hands.Tap(ask->btnSelectJob);
    return true;
}

bool Family::Lobby(Hands& hands) {
    auto& hub = *core::GameCtrl::instance;
    auto* banquets = family::BanquetCtrl::instance.get();
    if (!banquets) return false;
    for (std::size_t slot = 0; slot < banquets->m_BanquetBtns.size(); ++slot) {
        const auto type = static_cast<family::BanquetType>(slot);
        if (!banquets->GetSelectBanquetDicValue(type) || !Affordable(banquets->GetLobbyCost(type), kLobbyShare))
            continue;
        if (!m_tried.Untried("lobby " + std::to_string(slot))) continue;
        if (!ShowBanquets(hands, hub)) return true;
        auto& guest = *banquets->m_BanquetBtns[slot];
        if (!hands.Runtime().CanTap(guest) || !hands.Tap(guest)) return true;
        auto& dialog = banquets->m_BanquetSelectTap;
        if (dialog.IsShown()) hands.Tap(dialog.btnNegotiate);
        return true;
    }
    return false;
}

}  // namespace autoplay
