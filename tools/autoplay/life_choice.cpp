#include "autoplay/life_choice.h"

#include <algorithm>
#include <vector>

#include "core/menu/main_ctrl.h"
#include "core/run/game_data_controller.h"
#include "events/scenarios/drama_season_data.h"
#include "events/scenarios/drama_show_main.h"
#include "online/ranked/entry/qualify_enter.h"
#include "progression/talent/talent_show.h"

namespace autoplay {
namespace {

constexpr int kTurns = 3;
constexpr int kRankedTurn = 1;
constexpr int kScenarioTurn = 2;

constexpr int kDaysInWeek = 7;
constexpr double kDay = 24 * 3600.0;

}  // namespace

bool ScenariosOpen() {
    auto* menu = core::MainCtrl::instance.get();
    return menu && menu->QualifyBigLv() >= events::DramaShow_Main::kLeastBigLevel;
}

std::vector<Time_Day> OfferedDays(core::Drama_Season season) {
    const auto* row = events::DramaSeasonDataDBModel::Instance().GetSeason(season);
    return row ? row->listDays : std::vector<Time_Day>{};
}

void AwaitDay(Session& session, const std::vector<Time_Day>& days) {
    const auto today = [] { return core::GameDataController::Instance().GetCurDay(); };
    for (int day = 0; day < kDaysInWeek && std::find(days.begin(), days.end(), today()) == days.end(); ++day)
        session.Restart(kDay);
}

bool LifeChoice::ScenarioNext() const { return m_started % kTurns == kScenarioTurn; }

bool LifeChoice::Start(Hands& hands) {
    auto* menu = core::MainCtrl::instance.get();
    if (!menu) return false;
    // A turn counts once a start was tapped: a start the menu refused is tried again as the same turn.
    const int turn = m_started % kTurns;
    const bool started = (turn == kScenarioTurn && Scenario(hands)) || (turn == kRankedTurn && Ranked(hands)) ||
                         hands.Tap(menu->btnStart);
    if (started) ++m_started;
    return started;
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
