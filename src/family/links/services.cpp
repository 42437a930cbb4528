// The family's calls into the idle port, the platform services, the ranked mode and the tutorial, and
// the services' call back into the dating list.
#include "core/game/game_ctrl.h"
#include "core/menu/main_ctrl.h"
#include "family/dating/date_ctrl.h"
#include "family/links/links.h"
#include "foundation/guide/guid_ctrl.h"
#include "idleport/hook_ctrl.h"
#include "idleport/rewards/hook_reward_ctrl.h"
#include "online/ranked/entry/qualify_enter.h"
#include "services/links/links.h"
#include "services/offers/refresh_ad_ask.h"

namespace family::links {

void HookRefreshRewardRows() {
    auto* port = idleport::HookCtrl::_instance();
    if (port && port->m_rewardCtrl) port->m_rewardCtrl->UpdateUI_AllItem();
}

void ShowRefreshFereOffer(DateCtrl& dating) {
    if (auto* offer = services::FereRefeshADAsk::instance.get()) offer->Init(dating);
}

void StartQualifyGuide() {
    auto* menu = core::MainCtrl::instance.get();
    if (menu && menu->guid_Qualify) menu->guid_Qualify->ActGuid();
}

void GuidCheckContinue() {
    if (auto* hub = core::GameCtrl::instance.get()) hub->ContinueTutorial();
}

void GuidClose() {
    auto* hub = core::GameCtrl::instance.get();
    if (hub && hub->m_GuidCtrl) hub->m_GuidCtrl->closeGuid();
}

}  // namespace family::links

namespace services::links {

void DatingRefresh(family::DateCtrl& dating) { dating.DoRefeshFere(); }

}  // namespace services::links
