#include "autoplay/talents.h"

#include "core/menu/main_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/talent/talent_data.h"
#include "progression/talent/talent_show.h"
#include "progression/talent/talent_upgrade_tab.h"

namespace autoplay {
namespace {

/// Talents that raise what a life earns weigh more: their levels are worth a dearer price.
double Worth(const progression::TalentData& talent) {
    switch (talent.ID) {
        case 1001:  // starting cash
        case 1004:  // industry returns
        case 1007:  // sale profit
            return 3;
        default: return 1;
    }
}

/// The talent level that the points buy at the lowest price for its worth, or null.
progression::TalentItem* Cheapest(progression::TalentShow& hall, Hands& hands, const std::set<std::int32_t>& refused) {
    const double points = PlayerPrfsTools::PlayData().talentPoint;
    progression::TalentItem* best = nullptr;
    for (auto& box : hall.tfContent) {
        for (auto& item : box->items) {
            auto* talent = item->talentData;
            if (!talent || talent->IsMaxLevel() || talent->NextCost() > points || refused.count(talent->ID)) continue;
            if (!hands.Runtime().CanTap(item->btn)) continue;
            const auto price = [](const progression::TalentData& t) { return t.NextCost() / Worth(t); };
            if (!best || price(*talent) < price(*best->talentData)) best = item.get();
        }
    }
    return best;
}

}  // namespace

bool TalentBuyer::Step(Hands& hands) {
    auto* menu = core::MainCtrl::instance.get();
    if (!menu || !menu->talentShow) return false;
    auto& hall = *menu->talentShow;
    auto* dialog = menu->talentUpGradeTab;
    if (dialog && dialog->IsShown()) {
        // A dialog left open: the last level was bought or could not be.
        return hands.Tap(dialog->btnClose);
    }
    if (!hall.IsShown()) {
        if (!hands.Runtime().CanTap(menu->btnClan)) return false;
        hands.Tap(menu->btnClan);
        if (!hall.IsShown()) return false;
    }
    auto* item = Cheapest(hall, hands, m_refused);
    if (!item) {
        hands.Tap(menu->btnCloseClan);
        return false;
    }
    hands.Tap(item->btn);
    if (!dialog || !dialog->IsShown()) return true;
    const int before = item->talentData->curLevel;
    hands.Tap(dialog->btnUpgrade);
    if (item->talentData->curLevel == before) m_refused.insert(item->talentData->ID);
    if (dialog->IsShown()) hands.Tap(dialog->btnClose);
    return true;
}

}  // namespace autoplay
