/*
 * Reads the rows of the four scenario reward tables and finds the band for a score. The search
 * walks the bands in the order given and stops at the first match, so it relies on borders that
 * ascend.
 */
#include "events/scenarios/season_reward_data.h"

namespace events {

namespace {

// The border converter is passed in because S1 and S2 hold whole-number borders, while S3 and S4
// hold doubles.
template <class Row, class Border>
Row ReadReward(ReadExcel::GameDataTableParser& parse, Border border) {
    Row row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.border = border(parse.GetFieldValue("border"));
    row.rewardValue = Util::ToDouble(parse.GetFieldValue("rewardValue"));
    return row;
}

}  // namespace

DramaSeasonReward_S1 DramaSeasonReward_S1DBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    return ReadReward<DramaSeasonReward_S1>(parse, Util::ToInt);
}
DramaSeasonReward_S2 DramaSeasonReward_S2DBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    return ReadReward<DramaSeasonReward_S2>(parse, Util::ToInt);
}
DramaSeasonReward_S3 DramaSeasonReward_S3DBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    return ReadReward<DramaSeasonReward_S3>(parse, Util::ToDouble);
}
DramaSeasonReward_S4 DramaSeasonReward_S4DBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    return ReadReward<DramaSeasonReward_S4>(parse, Util::ToDouble);
}

// With borders 10, 20 and 30, a score of 15 gives the band of 20 when lower is better and the band
// of 10 otherwise. No band is returned for 35 in the first case or for 5 in the second.
std::optional<RewardBand> FindRewardBand(const std::vector<RewardBand>& bands, double score, bool lowerIsBetter) {
    if (lowerIsBetter) {
        for (const auto& band : bands)
            if (band.border >= score) return band;
        return std::nullopt;
    }
    for (auto it = bands.rbegin(); it != bands.rend(); ++it)
        if (it->border <= score) return *it;
    return std::nullopt;
}

}  // namespace events
