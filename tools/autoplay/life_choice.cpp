#include "autoplay/life_choice.h"

#include "core/menu/main_ctrl.h"
#include "core/run/game_data_controller.h"
#include "events/scenarios/drama_show_main.h"
#include "online/ranked/entry/qualify_enter.h"
#include "progression/talent/talent_show.h"

namespace autoplay {
namespace {

constexpr int kTurns = 3;
constexpr int kRankedTurn = 1;
constexpr int kScenarioTurn = 2;

}  // namespace

bool LifeChoice::Start(Hands& hands) {
    auto* menu = core::MainCtrl::instance.get();
    if (!menu) return false;
    const int turn = m_started++ % kTurns;
    if ((turn == kScenarioTurn && Scenario(hands)) || (turn == kRankedTurn && Ranked(hands))) return true;
    return hands.Tap(menu->btnStart);
}

bool LifeChoice::Scenario(Hands& hands) {
    auto& menu = *core::MainCtrl::instance;
    auto* picker = menu.dramaShow_Main;
    if (!picker || menu.imgDramaBtnLock.IsShown() || menu.QualifyBigLv() < events::DramaShow_Main::kLeastBigLevel)
        return false;
    if (!hands.Runtime().CanTap(menu.btnDrama) || !hands.Tap(menu.btnDrama) || !picker->IsShown()) return false;
    // The picker opens on the day's scenario; a notice shows when that one is not open today.
    const bool today = !picker->objHint.IsShown() && picker->btnStart.IsInteractable();
    // A start that was taken leaves the menu, panels and all, while the life loads.
    if (today && hands.Tap(picker->btnStart)) return true;
    hands.Tap(picker->btnClose);
    return false;
}

bool LifeChoice::Ranked(Hands& hands) {
    auto& menu = *core::MainCtrl::instance;
    auto* entry = menu.qualifyEnter;
    const bool open = progression::TalentShow::GetTalentAllLv() >= core::GameDataController::Instance().qualifyUnlockLv;
    if (!entry || !open || !hands.Runtime().CanTap(menu.btnQualify)) return false;
    if (!hands.Tap(menu.btnQualify) || !entry->IsShown()) return false;
    if (hands.Tap(entry->btnStart)) return true;
    hands.Tap(entry->btnClose);
    return false;
}

}  // namespace autoplay
