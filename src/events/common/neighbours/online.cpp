// The scenario result screen, rank lists and videos as the life events see them.
#include "core/game/game_ctrl.h"
#include "core/run/game_data_controller.h"
#include "events/common/neighbours.h"
#include "online/ranklist/drama_ranklist_ctrl.h"
#include "services/ads/ad_manager.h"

namespace events::neighbours {

void ShowScenarioResult(bool leaveEarly) {
    auto game = core::GameCtrl::instance;
    // The season is read from the run at the moment of the call, so it must still be set when the
    // result is shown.
    if (game && game->dramaRanklistCtrl)
        game->dramaRanklistCtrl->ShowTab_HasReward(core::GameDataController::Instance().drama_season, leaveEarly);
}

void ShowScenarioRanklist(Drama_Season season) {
    // Goes through the window's own instance and the caller's season, so it needs neither the hub
    // nor a running season.
    if (auto window = online::DramaRanklistCtrl::instance) window->ShowTab_NoReward(season);
}

void ShowPlayVideo() {
    if (auto* ads = services::ADManager::Get()) ads->ShowAddPlayTime_Drama();
}

void ShowDoubleTalentVideo() {
    if (auto* ads = services::ADManager::Get()) ads->ShowAdOnDoubleScienceTree_Drama();
}

}  // namespace events::neighbours
