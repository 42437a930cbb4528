// Heirlooms and daily missions, as the platform services call them.
#include "core/menu/main_ctrl.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/heirloom/heirloom_lottery.h"
#include "progression/mission/daily_mission_ctrl.h"
#include "services/links/links.h"

namespace services::links {

// False means nothing was done, so the caller can still pay the box another way. True says only
// that the lottery was there and was asked.
bool HeirloomLotteryPaysADBox() {
    auto* menu = core::MainCtrl::instance.get();
    auto* lottery = menu ? menu->heirloomLottery : nullptr;
    if (!lottery) return false;
    lottery->ApplyADBoxReward();
    return true;
}

void HeirloomAdBoxDraw() {
    auto& registry = progression::HeirloomCtrl::Instance();
    auto* pool = registry.RollBox(0);
    // Without a pool for box 0, or without a row drawn from it, nothing is granted and the caller
    // is not told.
    if (!pool) return;
    if (const auto* row = progression::HeirloomCtrl::DrawFromPool(*pool)) registry.AddHeirloomEntity(*row, true);
}

void DailyMissionDoubleReward() {
    auto* menu = core::MainCtrl::instance.get();
    if (menu && menu->dailyMissionCtrl) menu->dailyMissionCtrl->GetAwardAD();
}

}  // namespace services::links
