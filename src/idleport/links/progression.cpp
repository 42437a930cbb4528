// Calls into the daily missions.
#include "idleport/links/links.h"
#include "progression/mission/daily_mission_state.h"

namespace idleport::links {

namespace {
constexpr int kMissionShipUpgrade = 1018;
}  // namespace

void ReportShipUpgrade() {
    progression::DailyMissionState::Instance().DailyMissionExecute(kMissionShipUpgrade, 0, false);
}

}  // namespace idleport::links
