#include "events/scenarios/drama_season_base.h"

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "events/common/events_context.h"
#include "events/common/neighbours.h"
#include "events/scenarios/drama_ctrl.h"
#include "events/scenarios/drama_season_data.h"

namespace events {

DramaSeasonBase::DramaSeasonBase(engine::Node* parent, std::string name, Drama_Season season)
    : engine::Panel(parent, std::move(name)), m_season(season) {}

void DramaSeasonBase::BeforeGameInit() {
    DramaRuleFlags& flags = *dramaCtrl;
    flags.tag_ignoreAchievement = true;
    flags.tag_ignoreEntertainTip = true;
    flags.tag_ignoreAssetLvHint = true;
    flags.tag_ignoreDailyMission = true;
    flags.tag_banChallenge = true;
    // A scenario life starts without the opening choice of a spouse.
    if (auto* hints = Hints()) hints->tag_marryFirst = false;
}

void DramaSeasonBase::AfterGameInit() {
    core::GameCtrl* hub = Hub();
    if (!hub) return;
    // A scenario life may enter the business panel from its first year, once the assets allow.
    hub->showBBC = true;
    hub->canshowBBC = true;
    hub->DoShowBBC();
    hub->intrduce_Obj.SetActive(false);
    hub->objDramaIntrodution.SetActive(true);
    // The asset badge and the rank button give way; the reputation display takes their place.
    hub->objBtnAssetLv.SetActive(false);
    hub->reputation_UI.Set("scenarioPlace", true);
    if (!spAge.empty()) hub->yera_UI.Set("icon", spAge);
}

void DramaSeasonBase::SetIntroduction(bool withCash) {
    core::GameCtrl* hub = Hub();
    const auto* row = DramaSeasonDataDBModel::Instance().GetSeason(m_season);
    if (!hub || !row) return;
    hub->txDramaIntrodution.SetText(withCash ? TxF(row->openTx, {Chinese(Hero().money)}) : Tx(row->openTx));
}

void DramaSeasonBase::ShowTip() {
    Play(SoundType::Click);
    if (dramaCtrl) dramaCtrl->dramaTip.Show(m_season);
}

void DramaSeasonBase::ShowNoRewardRanklist() {
    Play(SoundType::Click);
    neighbours::ShowScenarioRanklist(m_season);
}

}  // namespace events
