/*
 * Sets up the closed-economy life once it has been built: it shuts tabs, replaces age, cash, mood,
 * warehouse room, reputation and bank risk, and then opens the market tab. NeverWarm belongs to
 * the earlier step, called from BeforeGameInit. Nothing here runs year by year.
 */
#include "events/scenarios/drama_season_s3.h"

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "engine/log.h"
#include "events/common/events_context.h"
#include "events/common/neighbours.h"
#include "events/scenarios/closed_tabs.h"
#include "events/scenarios/drama_ctrl.h"

namespace events {

namespace {
constexpr int kStartMood = 50;
}

DramaSeason_S3::DramaSeason_S3(engine::Node* parent) : DramaSeasonBase(parent, "dramaSeason_S3", Drama_Season::S3) {}

void DramaSeason_S3::NeverWarm() {
    // Overwrites the run's own flag, so it has to come after the decision it cancels.
    Run().tag_warm = false;
    engine::Log().info("剧本三不是暖局：本局取消暖局");
}

void DramaSeason_S3::AfterGameInit() {
    DramaSeasonBase::AfterGameInit();
    // The scene may leave either tab group unset; its tabs then stay as they are.
    if (tabCtrl_Normal_RedPoint_family)
        CloseFamilyTabs(*tabCtrl_Normal_RedPoint_family, {TabType_Normal_RedPoint::Fere, TabType_Normal_RedPoint::House,
                                                          TabType_Normal_RedPoint::Child});
    if (tabCtrl_Normal_fere) {
        BanTabs(*tabCtrl_Normal_fere, {TabType_Normal::Company, TabType_Normal::Fere});
        tabCtrl_Normal_fere->ShowTargetTab(TabType_Normal::Martket);
    }
    Run().year = kStartAge;
    auto& hero = Hero();
    hero.year_Max = kRetireAge;
    core::GameCtrl* hub = Hub();
    if (hub) hub->UpdateUI_Age();
    // The cash is assigned outright, replacing whatever the life was built with, and before the
    // asset display is refreshed below.
    hero.money = kStartCash;
    hero.mood = kStartMood;
    hero.BuyPackRoom(static_cast<std::int64_t>(kFreeRoom), 0.0);
    hero.SetReputationToTarget(kStartReputation);
    neighbours::WarehouseCountUpdate();
    neighbours::AddBankRisk(kBankRisk);
    if (hub) {
        hub->UpdateUI_AssetLv();
        hub->CheckBBC();
    }
    SetIntroduction(true);
    if (hub && hub->m_systemController) hub->m_systemController->ShowTargetTab(TabType_Normal::Martket);
}

}  // namespace events
