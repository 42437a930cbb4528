// The hero's mood, its collapse and the yearly mood change, and the reputation with its achievement.
#include <algorithm>

#include "core/game/game_ctrl.h"
#include "core/hero/mood_amounts.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_type.h"

namespace core {
namespace {

constexpr int kMoodMin = 0, kMoodMax = 100;
constexpr int kKeptMood = 50;
constexpr int kMoodWavesMax = 10;
constexpr int kReputationLimit = 9999;
// Serves as the id of both the achievement and its daily mission.
constexpr int kAchievementReputation = 1012;

GameCtrl* Game() { return GameCtrl::instance.get(); }

// Asks the game on each call and falls back to the defaults without one; they are static so that
// the returned reference stays valid.
const MoodAmounts& Amounts() {
    static const MoodAmounts kDefaults;
    return Game() ? Game()->MoodAmountsOfLife() : kDefaults;
}

}  // namespace

// Scales, rounds, then clamps: at a factor of 0.5 a change of -8 takes off 4, and 90 plus 15 at
// factor 1 ends at 100.
void Player::ChangeMood(int change) {
    if (Game() && Game()->MoodBannedByScenario()) return;
    const int delta = engine::RoundToInt(AdjMoodChange() * change);
    mood = std::clamp(mood + delta, kMoodMin, kMoodMax);
    // Comes last, so while the flag is set even a change of 0 brings the mood to 50.
    if (tag_keepMood50) mood = kKeptMood;
}

void Player::AddMoodCount() { moodWave_count = std::clamp(moodWave_count + 1, 0, kMoodWavesMax); }

// With moodRecoverTime at 2, the first call leaves 1 and the second ends the Boom state and
// restores initMood. The hint is shown on both calls.
void Player::UpdateMoodBoomStateTime() {
    if (moodState != MoodState::Boom) return;
    moodRecoverTime -= 1;
    if (moodRecoverTime <= 0) {
        mood = initMood;
        moodState = MoodState::Normal;
    }
    if (auto hints = GameHintCtrl::instance) hints->ShowMoodBoomTimeEvent();
}

// Applies the collected amounts as one change, so only the net is clamped: from 90, +30 and -8 end
// at 100, not 92.
void Player::GetLastMoodOnNextYear() {
    auto& run = GameDataController::Instance();
    if (run.tag_ignoreMoodChange) {
        run.tag_ignoreMoodChange = false;
    } else {
        ChangeMood(run.nextYearMoodSum);
    }
    // Cleared on both paths, so the amounts of an ignored year are dropped, not postponed.
    run.nextYearMoodSum = 0;
}

// Only the sign of the summed income counts: 5000 and -2000 add industryAdd once, and a sum of 0
// adds nothing.
void Player::CalIndustryValueChangeMood() {
    auto hints = GameHintCtrl::instance;
    if (!hints) return;
    double sum = 0;
    for (const auto& record : hints->IncomeHintList) sum += record.income;
    auto& run = GameDataController::Instance();
    if (sum > 0) run.nextYearMoodSum += Amounts().industryAdd;
    if (sum < 0) run.nextYearMoodSum += Amounts().industrySub;
}

// Has to run before UpdateCurrentTotalMoney, which takes its divisor and the flag for a fall from
// here.
void Player::UpdateLastTotalMoney() {
    const double total = GetTotalMoney();
    // The ratio at the year's end divides by this, so a start of exactly nothing counts as one.
    lastTotalMoney = total == 0 ? 1.0 : total;
    tag_assetLowChangeMood = lastTotalMoney >= moodEventLowMoney;
}

// In an ordinary life, 400000 growing to 1300000 is a ratio of 3.25 and adds assetAdd; shrinking
// to 120000 is 0.3 and adds assetSub.
void Player::UpdateCurrentTotalMoney() {
    currentTotalMoney = GetTotalMoney();
    tag_assetHighChangeMood = lastTotalMoney >= moodEventHighMoney;
    const double ratio = currentTotalMoney / lastTotalMoney;
    const auto moved = [this](int amount, const char* key) {
        auto& run = GameDataController::Instance();
        // Stored unscaled because ChangeMood applies the factor later; only the hint shows the
        // scaled figure.
        run.nextYearMoodSum += amount;
        if (auto hints = GameHintCtrl::instance) {
            const int shown = engine::RoundToInt(AdjMoodChange() * amount);
            hints->ShowOtherInformEventHint(engine::Format(Util::ToLanguageText(key), {std::to_string(shown)}),
                                            SoundType::PopTab, true, HintType_GameOther::Common);
        }
        run.tag_triggerAssetViolent = true;
    };
    if (ratio > ill_Height && tag_assetHighChangeMood) {
        moved(Amounts().assetAdd, "tx_code_moodAssetUp");
    } else if (ratio < ill_low && tag_assetLowChangeMood) {
        moved(Amounts().assetSub, "tx_code_moodAssetDown");
    }
}

void Player::ChangeReputation(int change) {
    const int sum = reputation + change;
    // Keeps the value within -9999 to 9999: 9990 plus 20 is stored as 9999, and the achievement
    // check sees that stored value.
    reputation = sum >= kReputationLimit + 1 ? kReputationLimit : std::max(sum, -kReputationLimit);
    DetectAchievement1012(reputation);
    if (auto* game = Game()) game->BanquetReputationChanged();
}

void Player::DetectAchievement1012(int reputationValue) {
    auto* game = Game();
    if (!game || game->ScenarioIgnoresAchievements() || isFinishAchievement1012) return;
    const auto target = game->AchievementValue(kAchievementReputation);
    if (!target || reputationValue < *target) return;
    // Set before the calls below, so a further reputation change during them would not grant it
    // again. ResetData clears this flag for the next life but not the one in the save.
    isFinishAchievement1012 = true;
    PlayerPrfsTools::PlayData().isCompleteAchievement_1012 = true;
    if (auto hints = GameHintCtrl::instance) hints->ShowAchievementHint(kAchievementReputation);
    game->DailyMissionExecute(kAchievementReputation, *target, true);
}

}  // namespace core
