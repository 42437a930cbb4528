#include "autoplay/menu_round.h"

#include <algorithm>
#include <vector>

#include "core/menu/main_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "idleport/hook_ctrl.h"
#include "idleport/rewards/hook_reward_ctrl.h"
#include "idleport/screen/hook_ui_ctrl.h"
#include "progression/heirloom/heirloom_data.h"
#include "progression/heirloom/heirloom_entity.h"
#include "progression/heirloom/heirloom_equip.h"
#include "progression/heirloom/heirloom_items.h"
#include "progression/heirloom/heirloom_lottery.h"
#include "progression/heirloom/heirloom_show.h"
#include "progression/heirloom/heirloom_up_star.h"
#include "progression/heirloom/lottery_rules.h"
#include "progression/mission/daily_mission_ctrl.h"
#include "progression/signin/signin_show.h"
#include "services/offers/watch_ad_get_diamond.h"

namespace autoplay {
namespace {

/// Boxes opened on one visit at most, so that a visit ends even when the boxes stay free.
constexpr int kMostDraws = 6;
/// Seconds a box's reveal takes before its close button is worth pressing.
constexpr double kRevealSeconds = 1.5;
/// Seconds the star-up's effect plays before its result shows.
constexpr double kStarUpSeconds = 3;
/// Star-ups on one visit at most.
constexpr int kMostRaises = 4;

core::MainCtrl* Menu() { return core::MainCtrl::instance.get(); }

/// The worth of an heirloom for wearing: its quality first, then its star.
int Rank(const progression::HeirloomEntity& entity) {
    const auto quality =
        entity.oriData ? progression::ParseQuality(entity.oriData->qualityName) : HeirloomQuality::None;
    return static_cast<int>(quality) * 10 + entity.Star();
}

/// Opens the heirloom panel on the given tab.
/// The first groove still locked, or null.
progression::HeirloomEquipGroove_New* LockedGroove(core::MainCtrl& menu) {
    if (!menu.heirloomEquip) return nullptr;
    for (auto& groove : menu.heirloomEquip->listHeirloomEquipGrooves_New)
        if (!groove->tag_unlock) return groove.get();
    return nullptr;
}

/// Diamonds go to a locked groove before gold boxes: a groove wears an heirloom for every life to come.
bool DiamondsToSpare(core::MainCtrl& menu, const progression::HeirloomLottery& lottery) {
    const auto& save = PlayerPrfsTools::PlayData();
    const auto* groove = LockedGroove(menu);
    const double gold = progression::LotteryRules::Cost(lottery.openGoldCost, save.heirloomGoldTime);
    return !groove || save.diamond >= groove->unlockCost + gold;
}

bool ShowHeirlooms(Hands& hands, core::MainCtrl& menu, progression::ShowTab tab) {
    auto* show = menu.heirloomShow;
    if (!show) return false;
    if (!show->IsShown() && !hands.Tap(menu.btnHeirloom)) return false;
    hands.Tap(show->TabButton(tab));
    return show->IsShown();
}

}  // namespace

bool MenuRound::Step(Hands& hands) {
    if (!Menu()) return false;
    return SignIn(hands) || ClaimMission(hands) || CollectPort(hands) || WatchForDiamonds(hands) ||
           UnlockGroove(hands) || DrawHeirlooms(hands) || RaiseStar(hands) || EquipHeirlooms(hands);
}

bool MenuRound::SignIn(Hands& hands) {
    auto& menu = *Menu();
    if (!Once("sign in") || !hands.Runtime().CanTap(menu.btnSignIn) || !hands.Tap(menu.btnSignIn)) return false;
    // The day's check may ask the time service first.
    hands.Wait(1);
    if (auto* show = menu.signInRewardShow_7; show && show->IsShown())
        for (auto* day : show->listItems_30)
            if (day->state == progression::SignInState::Open && hands.Runtime().CanTap(day->btn)) {
                hands.Tap(day->btn);
                hands.Wait(kRevealSeconds);
                break;
            }
    return true;
}

bool MenuRound::ClaimMission(Hands& hands) {
    auto& menu = *Menu();
    auto* missions = menu.dailyMissionCtrl;
    const auto& day = PlayerPrfsTools::PlayData().dailyMissionData;
    if (!missions || !day.isEligibleForAward || !hands.Runtime().CanTap(missions->btnSelect)) return false;
    if (!Once("mission " + std::to_string(day.missionAccomplishedCount))) return false;
    hands.Tap(missions->btnSelect);
    // The award twice for a video, when one is offered; else as it stands.
    if (auto* claim = FindTappable(hands.Runtime(), "btnAD"); claim && FindShown(hands.Runtime(), "DailyMissionHint"))
        return hands.Tap(*claim);
    if (auto* claim = FindTappable(hands.Runtime(), "btnGet")) hands.Tap(*claim);
    return true;
}

bool MenuRound::CollectPort(Hands& hands) {
    auto& menu = *Menu();
    if (!Once("port") || !hands.Runtime().CanTap(menu.btnHook) || !hands.Tap(menu.btnHook)) return false;
    auto* port = idleport::HookCtrl::_instance();
    if (!port || !port->m_UICtrl) return true;
    // Of the upgrades the port's money covers, one a visit: the ships earn it back while the player is away.
    auto& board = *port->m_UICtrl;
    for (auto* row : {&board.countRow, &board.loadRow, &board.speedRow})
        if (row->btn.IsInteractable() && hands.Runtime().CanTap(row->btn)) {
            hands.Tap(row->btn);
            break;
        }
    // The level rewards that the port's earnings have reached.
    if (hands.Tap(port->m_UICtrl->btnReward) && port->m_rewardCtrl)
        for (auto& item : port->m_rewardCtrl->tf_Content)
            if (hands.Runtime().CanTap(item->getReward_btn)) hands.Tap(item->getReward_btn);
    return true;
}

bool MenuRound::DrawHeirlooms(Hands& hands) {
    auto& menu = *Menu();
    auto* lottery = menu.heirloomLottery;
    if (!lottery || m_draws >= kMostDraws || menu.imgHeirloomBtnLock.IsShown()) return false;
    const auto& save = PlayerPrfsTools::PlayData();
    // The free silver box of the day, the boxes that a video pays for, and gold boxes while diamonds last;
    // never silver boxes that cost points, which the talents are worth more than.
    engine::Button* box = nullptr;
    if (lottery->GetSilverCost() == 0 && progression::LotteryRules::CanPaySilver(save, lottery->openSilverCost))
        box = &lottery->btnSilver;
    else if (lottery->btnAd.IsInteractable())
        box = &lottery->btnAd;
    else if (progression::LotteryRules::CanPayGold(save, lottery->openGoldCost) && DiamondsToSpare(menu, *lottery))
        box = &lottery->btnGold;
    if (!box || !Once("draw " + std::to_string(m_draws))) return false;
    ++m_draws;
    if (!ShowHeirlooms(hands, menu, progression::ShowTab::Lottery) || !hands.Tap(*box)) return true;
    // A video box plays first; the reveal follows.
    hands.Wait(kRevealSeconds);
    return true;
}

bool MenuRound::WatchForDiamonds(Hands& hands) {
    auto& menu = *Menu();
    auto* offer = menu.watchADGetDiamond;
    if (!offer || !offer->IsShown() || !hands.Runtime().CanTap(offer->btn) || !Once("diamond video")) return false;
    // The video plays over the menu; the policy watches it to its end.
    hands.Tap(offer->btn);
    return true;
}

bool MenuRound::UnlockGroove(Hands& hands) {
    auto& menu = *Menu();
    auto* equip = menu.heirloomEquip;
    if (!equip || menu.imgHeirloomBtnLock.IsShown()) return false;
    auto* all = equip->Collection(HeirloomQuality::ALL);
    // A groove is worth its diamonds once every open one is filled and a different heirloom waits unworn.
    auto* locked = LockedGroove(menu);
    const auto open = std::count_if(equip->listHeirloomEquipGrooves_New.begin(),
                                    equip->listHeirloomEquipGrooves_New.end(), [](auto& g) { return g->tag_unlock; });
    if (!locked || !all || equip->GetFreeGrooveIndex() != -1) return false;
    if (PlayerPrfsTools::PlayData().diamond < locked->unlockCost) return false;
    std::set<int> kinds;
    for (auto& item : all->tfContent)
        if (item->heirloomEntity && item->heirloomEntity->oriData) kinds.insert(item->heirloomEntity->oriData->ID);
    if (static_cast<std::ptrdiff_t>(kinds.size()) <= open || !Once("unlock groove")) return false;
    if (!ShowHeirlooms(hands, menu, progression::ShowTab::Equip)) return true;
    if (hands.Runtime().CanTap(locked->btnUnlock) && hands.Tap(locked->btnUnlock)) {
        auto& dialog = equip->heirloomUnlockGroove_Equip;
        if (dialog.IsShown()) hands.Tap(dialog.btnOK);
        hands.Wait(kRevealSeconds);
    }
    return true;
}

bool MenuRound::RaiseStar(Hands& hands) {
    auto& menu = *Menu();
    auto* upStar = menu.heirloomUpStar;
    if (!upStar || menu.imgHeirloomBtnLock.IsShown() || m_raises >= kMostRaises) return false;
    auto* all = upStar->Collection(HeirloomQuality::ALL);
    if (!all) return false;
    // The best heirloom below its limit, fed with the two least of the same star that are not worn and do not
    // rank above it.
    constexpr std::size_t kMaterials = progression::HeirloomUpStar::kGrooves - 1;
    progression::HeirloomEquipItem* target = nullptr;
    std::vector<progression::HeirloomEquipItem*> materials;
    for (auto& candidate : all->tfContent) {
        auto* entity = candidate->heirloomEntity.get();
        if (!entity || !entity->oriData || entity->Star() >= entity->oriData->starLimit) continue;
        if (target && Rank(*entity) <= Rank(*target->heirloomEntity)) continue;
        std::vector<progression::HeirloomEquipItem*> fed;
        for (auto& other : all->tfContent) {
            auto* food = other->heirloomEntity.get();
            if (!food || other.get() == candidate.get() || food->Star() != entity->Star()) continue;
            if (food->saveData.tag_equip || Rank(*food) > Rank(*entity)) continue;
            fed.push_back(other.get());
        }
        if (fed.size() < kMaterials) continue;
        std::sort(fed.begin(), fed.end(),
                  [](auto* a, auto* b) { return Rank(*a->heirloomEntity) < Rank(*b->heirloomEntity); });
        fed.resize(kMaterials);
        target = candidate.get();
        materials = fed;
    }
    if (!target || !Once("raise " + std::to_string(m_raises))) return false;
    ++m_raises;
    if (!ShowHeirlooms(hands, menu, progression::ShowTab::UpStar)) return true;
    for (auto* item : std::vector{target, materials[0], materials[1]})
        if (!hands.Runtime().CanTap(item->btn) || !hands.Tap(item->btn)) return true;
    if (hands.Tap(upStar->btnUpStar)) hands.Wait(kStarUpSeconds);

    return true;
}

bool MenuRound::EquipHeirlooms(Hands& hands) {
    auto& menu = *Menu();
    auto* equip = menu.heirloomEquip;
    if (!equip || !menu.heirloomEquipItemMsg || menu.imgHeirloomBtnLock.IsShown()) return false;
    auto* all = equip->Collection(HeirloomQuality::ALL);
    if (!all || !Once("equip " + std::to_string(m_draws))) return false;
    if (!ShowHeirlooms(hands, menu, progression::ShowTab::Equip)) return true;
    auto& message = *menu.heirloomEquipItemMsg;
    // Into each open groove the best heirloom not yet worn; with none open, the best unworn one takes the
    // place of the worst worn one when it ranks higher.
    for (int swaps = 0; swaps < progression::HeirloomEquip::grooveCount * 2; ++swaps) {
        progression::HeirloomEquipItem *best = nullptr, *worst = nullptr;
        for (auto& item : all->tfContent) {
            auto* entity = item->heirloomEntity.get();
            if (!entity || !hands.Runtime().CanTap(item->btn)) continue;
            if (entity->heirloomEquipGroove_equip_new) {
                if (!worst || Rank(*entity) < Rank(*worst->heirloomEntity)) worst = item.get();
            } else if (!equip->CheckSameEquip(*item) && (!best || Rank(*entity) > Rank(*best->heirloomEntity))) {
                best = item.get();
            }
        }
        if (!best) break;
        if (equip->GetFreeGrooveIndex() == -1) {
            if (!worst || Rank(*best->heirloomEntity) <= Rank(*worst->heirloomEntity) || !hands.Tap(worst->btn)) break;
            const bool taken = message.IsShown() && hands.Tap(message.objBtnDischarge);
            if (message.IsShown()) hands.Tap(message.btnClose);
            if (!taken) break;
        }
        if (!hands.Tap(best->btn)) break;
        const bool worn = message.IsShown() && hands.Tap(message.btnEquip);
        if (message.IsShown()) hands.Tap(message.btnClose);
        if (!worn) break;
    }
    return true;
}

}  // namespace autoplay
