// The scenario result screen and rank lists as the life events see them; the videos wait for the video
// panels of the platform services.
#include "core/game/game_ctrl.h"
#include "core/run/game_data_controller.h"
#include "events/common/neighbours.h"
#include "online/ranklist/drama_ranklist_ctrl.h"

namespace events::neighbours {

void ShowScenarioResult(bool leaveEarly) {
    auto game = core::GameCtrl::instance;
    if (game && game->dramaRanklistCtrl)
        game->dramaRanklistCtrl->ShowTab_HasReward(core::GameDataController::Instance().drama_season, leaveEarly);
}

void ShowScenarioRanklist(Drama_Season season) {
    if (auto window = online::DramaRanklistCtrl::instance) window->ShowTab_NoReward(season);
}

void ShowPlayVideo() {}
void ShowDoubleTalentVideo() {}

}  // namespace events::neighbours
