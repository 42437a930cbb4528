// The ranked mode, the scenario rank lists and the announcements, as the platform services call them.
#include "core/game/game_ctrl.h"
#include "online/announce/announcement_manager.h"
#include "online/ranked/settlement/hint_for_science_tree_point_qualify.h"
#include "online/ranked/settlement/qualifying_settlement.h"
#include "online/ranklist/drama_ranklist_ctrl.h"
#include "services/links/links.h"

namespace services::links {

namespace {

// Looked up through the current life on each call and not kept; null when there is no life or the
// life holds no settlement, so the functions below test it before use.
online::QualifyingSettlement* Settlement() {
    auto* life = core::GameCtrl::instance.get();
    return life ? life->qualifyingSettlement : nullptr;
}

}  // namespace

double RankedTalentPoints() {
    const auto* settlement = Settlement();
    return settlement ? settlement->defaultTalentPoint : 0;
}

// The reward is written before the popup is told of the share. Each step has its own null test, so
// a missing popup does not stop the reward from being written.
void RankedTalentAfterShare() {
    if (auto* settlement = Settlement()) settlement->WriteTalentPointReward();
    auto* life = core::GameCtrl::instance.get();
    if (life && life->hintForScienceTreePoint_quailty) life->hintForScienceTreePoint_quailty->SetMsgAfterShare();
}

// Zero also stands for a missing life or rank list controller; the caller cannot tell that from a
// list worth no points.
double ScenarioRanklistTalentPoints() {
    const auto* life = core::GameCtrl::instance.get();
    return life && life->dramaRanklistCtrl ? life->dramaRanklistCtrl->dramaRanklistHasReward.defaultTalentPoint : 0;
}

void RankedResultBeforeShare() {
    if (auto* settlement = Settlement()) settlement->BeforeShare();
}

void RankedResultAfterShare() {
    if (auto* settlement = Settlement()) settlement->AfterShare();
}

void SetNetVersion(const std::string& version) { online::AnnouncementManager::Net_version() = version; }

}  // namespace services::links
