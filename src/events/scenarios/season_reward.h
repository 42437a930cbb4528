// The end of a scenario life: its score by the season's own measure, the best record kept in the save,
// the reward band of the season's table, and the talent points paid once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/common/event_types.h"
#include "events/scenarios/season_reward_data.h"

namespace events {

/// What the result screen shows and pays.
struct ScenarioReward {
    /// The reward text (the no-reward text when nothing is paid).
    std::string text;
    /// Talent points paid; 0 for none.
    double reward = 0;
    double score = 0;
};

/// The score of the running scenario life: S1 the age, S2 the luck, S3 and S4 the total assets.
double SeasonScore(Drama_Season season);
/// Whether a lower score is the better one (S3).
bool LowerIsBetter(Drama_Season season);
/// The bands of a season's reward table, in file order.
std::vector<RewardBand> SeasonBands(Drama_Season season);
/// The texts of a band on plain values: `good` picks the good outcome's text.
bool IsGoodResult(Drama_Season season, double score);

/// Opens the result of the running scenario life. The life ends here: a life start flag is cleared and
/// the reward is paid once, however often the screen opens. Left early, nothing is paid and the best
/// record stays.
ScenarioReward EndScenarioLife(Drama_Season season, bool leaveEarly);

}  // namespace events
