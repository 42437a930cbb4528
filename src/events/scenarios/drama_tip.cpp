/*
 * Shows one season's rule text, read from the season table on each Show, and opens that same
 * season's rank list.
 */
#include "events/scenarios/drama_tip.h"

#include "events/common/events_context.h"
#include "events/common/neighbours.h"
#include "events/scenarios/drama_season_data.h"

namespace events {

DramaTip::DramaTip(engine::Node* parent) : engine::Panel(parent, "dramaTip", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Title(*this, "tx_ui_dramaTip");
    Caption(btnRanklist, "tx_ui_dramaRanklist");
    btnRanklist.onClick.Set([this] {
        Play(SoundType::Click);
        neighbours::ShowScenarioRanklist(curSeason);
    });
    btnClose.onClick.Set([this] { Close(); });
}

void DramaTip::Show(Drama_Season season) {
    // Set first: UpdateUI reads it now, and the rank button later.
    curSeason = season;
    UpdateUI();
    SetActive(true);
}

void DramaTip::UpdateUI() {
    const auto* row = DramaSeasonDataDBModel::Instance().GetSeason(curSeason);
    // A season without a row clears the text, so the previous season's rules do not remain.
    txDes.SetText(row ? Tx(row->specialDesTx) : std::string());
}

void DramaTip::Close() {
    Play(SoundType::Close);
    SetActive(false);
}

}  // namespace events
