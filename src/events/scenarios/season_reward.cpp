/*
 * Settles a finished scenario life. EndScenarioLife measures the score, updates the season's best
 * record, looks up the reward band, builds the text and adds the talent points to the save. The
 * outcome is then stored in DramaCtrl, and later calls return that copy instead of paying again.
 * Leaving early, or going over the S4 price limit, returns before any of this.
 */
#include "events/scenarios/season_reward.h"

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "engine/numbers.h"
#include "events/common/events_context.h"
#include "events/scenarios/drama_ctrl.h"
#include "events/scenarios/drama_season_data.h"
#include "events/scenarios/hint_for_science_tree_point_drama.h"
#include "foundation/save/local_self_json_data.h"

namespace events {

namespace {

// These thresholds choose only between the good and the ordinary text; the amount paid comes from
// the reward bands.
constexpr double kS1GoodAge = 100;
constexpr double kS2GoodLuck = 60;
constexpr double kS3GoodAssets = 20'000'000'000;
constexpr double kS4GoodAssets = 2'000'000'000;

// Brings integer and floating-point borders to one type so that a single search serves all four
// tables. The row order is kept, because FindRewardBand depends on it.
template <class Model>
std::vector<RewardBand> BandsOf() {
    std::vector<RewardBand> bands;
    for (const auto& row : Model::Instance().GetList())
        bands.push_back({static_cast<double>(row.border), row.rewardValue});
    return bands;
}

// The pointer leads straight into the save, so the caller's write changes the record in place. A
// season without a record gives null, and the caller then skips the comparison.
double* BestRecord(Drama_Season season) {
    auto& save = Save();
    switch (season) {
        case Drama_Season::S1: return &save.dramaBestRecord_s1;
        case Drama_Season::S2: return &save.dramaBestRecord_s2;
        case Drama_Season::S3: return &save.dramaBestRecord_s3_1;
        case Drama_Season::S4: return &save.dramaBestRecord_s4;
        default: return nullptr;
    }
}

std::string ScoreWord(double value) { return engine::FormatDouble(value); }

}  // namespace

double SeasonScore(Drama_Season season) {
    switch (season) {
        case Drama_Season::S1: return Run().year;
        case Drama_Season::S2: {
            const DramaCtrl* drama = DramaCtrl::instance.get();
            return drama ? drama->dramaSeason_S2.sumLuckAll : 0;
        }
        case Drama_Season::S3:
        case Drama_Season::S4: return Hero().GetTotalMoney();
        default: return 0;
    }
}

bool LowerIsBetter(Drama_Season season) { return season == Drama_Season::S3; }

std::vector<RewardBand> SeasonBands(Drama_Season season) {
    switch (season) {
        case Drama_Season::S1: return BandsOf<DramaSeasonReward_S1DBModel>();
        case Drama_Season::S2: return BandsOf<DramaSeasonReward_S2DBModel>();
        case Drama_Season::S3: return BandsOf<DramaSeasonReward_S3DBModel>();
        case Drama_Season::S4: return BandsOf<DramaSeasonReward_S4DBModel>();
        default: return {};
    }
}

// The limits are inclusive: in S1 a score of 100 is good and 99 is not. S3 turns the comparison
// round, since there the smaller fortune wins.
bool IsGoodResult(Drama_Season season, double score) {
    switch (season) {
        case Drama_Season::S1: return score >= kS1GoodAge;
        case Drama_Season::S2: return score >= kS2GoodLuck;
        case Drama_Season::S3: return score <= kS3GoodAssets;
        case Drama_Season::S4: return score >= kS4GoodAssets;
        default: return false;
    }
}

ScenarioReward EndScenarioLife(Drama_Season season, bool leaveEarly) {
    // Cleared ahead of the early returns, so the life ends whichever way this method leaves.
    core::Global::Instance().isGameStart = false;
    ScenarioReward result;
    result.text = Tx("tx_code_dramaRanklistRewardContent_noReward");
    DramaCtrl* drama = DramaCtrl::instance.get();
    const DramaSeasonData* row = DramaSeasonDataDBModel::Instance().GetSeason(season);
    if (leaveEarly) {
        if (row) result.text = Tx(row->leaveEarlyTx);
        return result;
    }
    // This exit leaves score and reward at 0 and does not touch the best record.
    if (season == Drama_Season::S4 && drama && drama->dramaSeason_S4.tag_resultPriceOverLimit) {
        result.text = Tx("tx_code_dramaResultTx_3_S4");
        return result;
    }
    result.score = SeasonScore(season);
    // The result is settled once per life; a screen opened again shows what was paid.
    if (drama && drama->tag_rewardSettled) return drama->settledReward;
    if (double* best = BestRecord(season)) {
        // The comparison is strict, so equalling the record writes nothing.
        const bool better = LowerIsBetter(season) ? result.score < *best : result.score > *best;
        if (better) {
            *best = result.score;
            SaveRecord();
        }
    }
    const auto band = FindRewardBand(SeasonBands(season), result.score, LowerIsBetter(season));
    // A missing band, a band worth 0 or a missing season row keeps the no-reward text set above,
    // and nothing is paid.
    if (band && band->rewardValue != 0 && row) {
        const double reward = band->rewardValue;
        const std::string rewardWord = ScoreWord(reward);
        const bool good = IsGoodResult(season, result.score);
        // The good S1 text takes three values, in the order name, score, reward; the other texts
        // take only the reward.
        if (season == Drama_Season::S1 && good)
            result.text = TxF(row->resultTx_1, {Save().name, ScoreWord(result.score), rewardWord});
        else
            result.text = TxF(good ? row->resultTx_1 : row->resultTx_2, {rewardWord});
        result.reward = reward;
        auto& save = Save();
        save.talentPoint = save.talentPoint + reward;
        SaveRecord();
    }
    if (drama) {
        // Set even when the reward is 0, so a life without a prize counts as settled too. The copy
        // is taken after the text and reward are filled in, because reopened screens show it as it
        // stands.
        drama->tag_rewardSettled = true;
        drama->settledReward = result;
        if (result.reward != 0) drama->hintForScienceTreePoint_Drama.SetMsg(ScoreWord(result.reward));
    }
    return result;
}

}  // namespace events
