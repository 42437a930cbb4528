#include "autoplay/menu_round.h"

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
#include "progression/heirloom/lottery_rules.h"
#include "progression/mission/daily_mission_ctrl.h"
#include "progression/signin/signin_show.h"

namespace autoplay {
namespace {

/// Boxes opened on one visit at most, so that a visit ends even when the boxes stay free.
constexpr int kMostDraws = 6;
/// Seconds a box's reveal takes before its close button is worth pressing.
constexpr double kRevealSeconds = 1.5;

core::MainCtrl* Menu() { return core::MainCtrl::instance.get(); }

/// The worth of an heirloom for wearing: its quality first, then its star.
int Rank(const progression::HeirloomEntity& entity) {
    const auto quality =
        entity.oriData ? progression::ParseQuality(entity.oriData->qualityName) : HeirloomQuality::None;
    return static_cast<int>(quality) * 10 + entity.Star();
}

/// Opens the heirloom panel on the given tab.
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
    return SignIn(hands) || ClaimMission(hands) || CollectPort(hands) || DrawHeirlooms(hands) || EquipHeirlooms(hands);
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
    else if (progression::LotteryRules::CanPayGold(save, lottery->openGoldCost))
        box = &lottery->btnGold;
    if (!box || !Once("draw " + std::to_string(m_draws))) return false;
    ++m_draws;
    if (!ShowHeirlooms(hands, menu, progression::ShowTab::Lottery) || !hands.Tap(*box)) return true;
    // A video box plays first; the reveal follows.
    hands.Wait(kRevealSeconds);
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
