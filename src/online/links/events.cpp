// Calls into the scenarios: the score of a season's life, its row and reward table, and its popup.
#include "core/game/game_ctrl.h"
#include "events/scenarios/drama_ctrl.h"
#include "events/scenarios/drama_season_data.h"
#include "events/scenarios/hint_for_science_tree_point_drama.h"
#include "events/scenarios/season_reward_data.h"
#include "online/common/context.h"
#include "online/links/links.h"

namespace online::links {

namespace {

// Null without a game hub, for instance while no life is running, so each caller below has its own
// fallback: 0, false or no action.
events::DramaCtrl* Scenarios() {
    auto* game = GameHub();
    return game ? game->dramaCtrl : nullptr;
}

// The four reward tables are separate model types without a common list, so their rows are copied
// into plain bands in table order. This reads the list as it stands and does not load the table.
template <class Model>
std::vector<events::RewardBand> Bands() {
    std::vector<events::RewardBand> bands;
    for (const auto& row : Model::Instance().GetList())
        bands.push_back({static_cast<double>(row.border), row.rewardValue});
    return bands;
}

}  // namespace

float S2SumLuckAll() {
    auto* scenarios = Scenarios();
    return scenarios ? scenarios->dramaSeason_S2.sumLuckAll : 0;
}

bool S4EndedOverPriceLimit() {
    auto* scenarios = Scenarios();
    return scenarios && scenarios->dramaSeason_S4.tag_resultPriceOverLimit;
}

std::optional<DramaSeasonTexts> DramaSeasonRow(int season) {
    auto& seasons = events::DramaSeasonDataDBModel::Instance();
    seasons.Init();  // once a runtime; the scenarios read their rows the same way
    // The number is cast unchecked; a season without a row comes back as null and leaves as
    // nothing.
    const auto* row = seasons.GetSeason(static_cast<core::Drama_Season>(season));
    if (!row) return std::nullopt;
    return DramaSeasonTexts{row->rankIcon, row->leaveEarlyTx, row->resultTitleTx, row->resultTx_1, row->resultTx_2};
}

// A season outside 1 to 4 ends here before a table is read. Nothing also comes back when no band
// fits the score, so a caller cannot tell the two cases apart.
std::optional<double> DramaRewardBand(int season, double score) {
    std::vector<events::RewardBand> bands;
    switch (season) {
        case 1: bands = Bands<events::DramaSeasonReward_S1DBModel>(); break;
        case 2: bands = Bands<events::DramaSeasonReward_S2DBModel>(); break;
        case 3: bands = Bands<events::DramaSeasonReward_S3DBModel>(); break;
        case 4: bands = Bands<events::DramaSeasonReward_S4DBModel>(); break;
        default: return std::nullopt;
    }
    // Scenario 3 is won by the smallest fortune.
    const auto band = events::FindRewardBand(bands, score, season == 3);
    return band ? std::optional<double>(band->rewardValue) : std::nullopt;
}

// The popup belongs to the life's hub; without either of them the text is dropped, not kept for
// later.
void ShowDramaTalentPopup(const std::string& points) {
    if (auto* game = GameHub(); game && game->hintForScienceTreePoint_drama)
        game->hintForScienceTreePoint_drama->SetMsg(points);
}

}  // namespace online::links
