#include "events/scenarios/drama_ctrl.h"

#include "core/game/game_ctrl.h"
#include "core/run/game_data_controller.h"
#include "events/common/events_context.h"
#include "events/common/neighbours.h"

namespace events {

DramaCtrl::DramaCtrl(engine::Node* parent) : engine::Panel(parent, "DramaCtrl") {
    instance = this;
    Caption(btnSeason1, "tx_ui_dramaRefine");
    Caption(btnSeason2, "tx_ui_dramaLuckTitle");
    Caption(btnSeason3, "tx_ui_dramaTip");
    Caption(btnSeason4, "tx_ui_dramaWeatherTitle");
    BindSeasonButtons();
}

DramaCtrl::~DramaCtrl() = default;

void DramaCtrl::Init() {
    curSeason = Run().drama_season;
    for (DramaSeasonBase* season :
         {static_cast<DramaSeasonBase*>(&dramaSeason_S1), static_cast<DramaSeasonBase*>(&dramaSeason_S2),
          static_cast<DramaSeasonBase*>(&dramaSeason_S3), static_cast<DramaSeasonBase*>(&dramaSeason_S4)})
        season->dramaCtrl = this;
    BindSystemBar();
    UpdateUI_Btn();
    if (core::GameCtrl* hub = Hub(); hub && !btnCloseIntroduction) {
        btnCloseIntroduction = std::make_unique<engine::Button>(&hub->objDramaIntrodution, "btnCloseIntroduction");
        Caption(*btnCloseIntroduction, "tx_ui_dramaIntroClose");
        btnCloseIntroduction->onClick.Set([this] { CloseIntroduction(); });
    }
}

void DramaCtrl::BindSystemBar() {
    core::GameCtrl* hub = Hub();
    if (!hub) return;
    // The seasons that close industries or partners close their tabs on the life's own system bar. S2
    // closes only the partner, house and child tabs of the family panel: the system bar's house tab is
    // that panel's button, which opens it on its heirloom tab, and the life has no other partner tab.
    dramaSeason_S3.tabCtrl_Normal_fere = hub->m_systemController;
    dramaSeason_S4.tabCtrl_normal_system = hub->m_systemController;
    TabCtrl_Normal_RedPoint* family = neighbours::FamilyPanelTabs();
    dramaSeason_S2.tabCtrl_Normal_RedPoint_family = family;
    dramaSeason_S3.tabCtrl_Normal_RedPoint_family = family;
}

void DramaCtrl::CloseIntroduction() {
    Play(SoundType::Close);
    if (core::GameCtrl* hub = Hub()) hub->objDramaIntrodution.SetActive(false);
    ShowHintText();
}

void DramaCtrl::UpdateUI_Btn() {
    switch (curSeason) {
        case Drama_Season::S1: btnSeason1.SetActive(true); break;
        case Drama_Season::S2: btnSeason2.SetActive(true); break;
        case Drama_Season::S3: btnSeason3.SetActive(true); break;
        case Drama_Season::S4: btnSeason4.SetActive(true); break;
        default: break;
    }
}

DramaSeasonBase* DramaCtrl::Season(Drama_Season season) {
    switch (season) {
        case Drama_Season::S1: return &dramaSeason_S1;
        case Drama_Season::S2: return &dramaSeason_S2;
        case Drama_Season::S3: return &dramaSeason_S3;
        case Drama_Season::S4: return &dramaSeason_S4;
        default: return nullptr;
    }
}

void DramaCtrl::BeforeGameInit() {
    if (auto* season = Season(curSeason)) season->BeforeGameInit();
}

void DramaCtrl::AfterGameInit() {
    if (auto* season = Season(curSeason)) season->AfterGameInit();
}

void DramaCtrl::NextYear() {
    // Each hook tests the life's season itself, so the order is the one the year turn fixes.
    dramaSeason_S1.NextYear();
    dramaSeason_S2.NextYear();
    dramaSeason_S4.NextYear();
}

void DramaCtrl::BindSeasonButtons() {
    btnSeason1.onClick.Set([this] { dramaSeason_S1.ShowPanel(); });
    btnSeason2.onClick.Set([this] { dramaSeason_S2.ShowPanel(); });
    btnSeason3.onClick.Set([this] { dramaSeason_S3.ShowTip(); });
    btnSeason4.onClick.Set([this] { dramaSeason_S4.ShowMsgTab(); });
}

const DramaRuleFlags& CurrentRules() {
    static const DramaRuleFlags none;
    const DramaCtrl* ctrl = DramaCtrl::instance.get();
    return ctrl ? static_cast<const DramaRuleFlags&>(*ctrl) : none;
}

}  // namespace events

namespace events {

void DramaCtrl::ShowFunctionBanned() {
    QueueFunctionBanned();
    ShowHintText();
}

void DramaCtrl::QueueFunctionBanned() { Inform(Tx("tx_ui_drama_funtionBanned"), SoundType::PopTab); }

}  // namespace events
