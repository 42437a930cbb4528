/*
 * Decides when partners 2001 to 2007 turn up, whether they agree to marry, and what their skills
 * change in the current life. CheckAppearCondition gates on CanAppear and then on a percent draw;
 * MarryCondition tests the state of the life; Marry and UpdateSkillForce write skill strength into
 * fields of the shared hero, which Divorce puts back. Partners 2001 and 2005 also hook a yearly
 * call, added in Marry and removed in Divorce under the same name, so the two names must match.
 * The price effect of 2001 can outlast its divorce until the next year turn.
 */
#include "family/partners/fere_ps_2000.h"

#include <algorithm>
#include <string>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "family/dating/date_ctrl.h"
#include "family/life.h"
#include "family/links/links.h"
#include "family/mood/entertain_ctrl.h"
#include "foundation/save/player_prfs_tools.h"

namespace family {

namespace {

// The limits ending in Above are compared with a strict greater-than: a limit of 2 is first met at
// 3.
constexpr int kFullMood = 100;
constexpr int kHouseLevelAbove = 2;
constexpr int kIndustry2007 = 1007;
constexpr int kIndustryLevelAbove = 2;
constexpr int kSpousesAbove = 2;
constexpr int kMoodLock = 50;

/// The owner of every pending price reset, so that any marriage of a 2001 can drop it.
constexpr char kResetPriceOwner = 0;
constexpr const char* kResetPriceTag = "ResetPrice";

// Linear search of the saved claim record; an empty record means the reward was not claimed.
bool HookRewardClaimed(int rewardId) {
    const auto& record = PlayerPrfsTools::PlayData().hookReward.rewardRecord;
    return std::find(record.begin(), record.end(), rewardId) != record.end();
}

/// Sure the first time on this device after the idle-port reward, else 16 chances in 100.
bool IdlePortFirst(int fereId, int rewardId, int r) {
    // The key carries the partner's number, so one partner's first appearance does not use up
    // another's.
    const std::string key = "hookUnlockFereFirstAppear" + std::to_string(fereId);
    // The pref is spent only once the reward is claimed. Before that the sure appearance stays in
    // reserve and the draw alone decides.
    if (HookRewardClaimed(rewardId) && life::Pref(key) == 0) {
        life::SetPref(key, 1);
        return true;
    }
    return r <= 15;
}

/// Sure the first time on this device while the life's pool holds the partner, else r ≤ `chance`.
bool SignInFirst(int fereId, int chance, int r) {
    // A separate key prefix keeps this first time apart from the one in IdlePortFirst.
    const std::string key = "signInFereFirstAppear" + std::to_string(fereId);
    const auto* dating = life::Dating();
    // With no dating controller, or with the partner outside dicFere, the pref stays unspent and
    // the draw decides.
    if (dating && dating->dicFere.contains(fereId) && life::Pref(key) == 0) {
        life::SetPref(key, 1);
        return true;
    }
    return r <= chance;
}

// Callers draw before the helper looks at the pref, so a random number is consumed even when the
// first appearance is sure.
int DrawPercent() { return life::Draw(0, 100); }

}  // namespace

// --- 2001 -----------------------------------------------------------------------------------------------------

void FerePs_2001::Marry() {
    // A reset still pending from an earlier 2001 (a divorce, or spouse 3007 moving on) would wipe this
    // marriage's price at the next year turn.
    if (auto* hub = life::Hub()) hub->ExtraAppointmentEventForEveryYear.RemoveAll(&kResetPriceOwner);
    // The factor is stored at once, but tag_goodMulPrice_1001 goes up only when the yearly
    // GoodMulPrice runs.
    life::Hero().adjGoodMulPrice_1001 = Param<double>(1);
    AddYearly("GoodMulPrice", &FerePs_2001::GoodMulPrice);
    Marry_Default();
}
bool FerePs_2001::MarryCondition() { return ConditionOrWaived(life::Hero().mood >= kFullMood); }
// The yearly hook is dropped in either case; only the price reset depends on tag_ignoreResetPrice.
// FerePs_3007 sets that flag when one imitated 2001 directly replaces another.
void FerePs_2001::Divorce() {
    Divorce_Default();
    RemoveYearly("GoodMulPrice");
    if (tag_ignoreResetPrice) return;
    // ResetPrice is static and registered under a fixed address instead of this object, because
    // the partner may be destroyed before the year turns, as happens to an imitated copy when 3007
    // replaces it.
    if (auto* hub = life::Hub())
        hub->ExtraAppointmentEventForEveryYear.Add(&FerePs_2001::ResetPrice, &kResetPriceOwner, kResetPriceTag);
}
void FerePs_2001::CheckAppearCondition() {
    // CanAppear comes first, so that a partner who cannot appear does not spend the first-time
    // pref inside IdlePortFirst.
    if (!CanAppear()) return;
    if (IdlePortFirst(ID, 1001, DrawPercent())) Appear(true, true);
}
// Rereads the factor after the base step and stores it both for the price and for the skill
// record. Without this the hero would keep the factor written at marriage.
void FerePs_2001::UpdateSkillForce() {
    FerePersonBase::UpdateSkillForce();
    const double factor = Param<double>(1);
    life::Hero().adjGoodMulPrice_1001 = factor;
    recordSkillValue = factor;
}
// Switches on the factor that Marry stored. Later years set the same flag again, so repeated calls
// do not compound the price.
void FerePs_2001::GoodMulPrice() {
    life::Run().tag_goodMulPrice_1001 = true;
    links::UpdateWarehouseView();
}
// Returns the factor to 1, the neutral value of a multiplier, and lowers the flag before the
// warehouse view is redrawn. It then removes its own registration, which makes it a one-time
// event.
void FerePs_2001::ResetPrice() {
    life::Hero().adjGoodMulPrice_1001 = 1;
    life::Run().tag_goodMulPrice_1001 = false;
    links::UpdateWarehouseView();
    if (auto* hub = life::Hub()) hub->ExtraAppointmentEventForEveryYear.Remove(&kResetPriceOwner, kResetPriceTag);
}

// --- 2002 -----------------------------------------------------------------------------------------------------

void FerePs_2002::ApplySkill() {
    // The parameter is a percentage and the field holds a fraction: 20 becomes 0.2. Divorce writes
    // 0, meaning no discount.
    life::Hero().discount_buyLand_fere = Param<double>(1) / 100;
    links::UpdateLandUI();
}
void FerePs_2002::Marry() {
    ApplySkill();
    Marry_Default();
}
// A house of level 3 is the lowest that qualifies, unless ConditionOrWaived lifts the test.
bool FerePs_2002::MarryCondition() { return ConditionOrWaived(links::CurrentHouseLevel() > kHouseLevelAbove); }
void FerePs_2002::Divorce() {
    Divorce_Default();
    life::Hero().discount_buyLand_fere = 0;
    links::UpdateLandUI();
}
void FerePs_2002::CheckAppearCondition() {
    if (!CanAppear()) return;
    if (IdlePortFirst(ID, 1003, DrawPercent())) Appear(true, true);
}
void FerePs_2002::UpdateSkillForce() {
    FerePersonBase::UpdateSkillForce();
    ApplySkill();
}

// --- 2003 -----------------------------------------------------------------------------------------------------

void FerePs_2003::Marry() {
    life::Hero().SetMoodToTarget(kMoodLock);
    ChangeTriggerDailyRate();
    Marry_Default();
    life::Hero().tag_keepMood50 = true;
}
// Either flag is enough, whether the mood event went up or down.
bool FerePs_2003::MarryCondition() {
    const auto& run = life::Run();
    return ConditionOrWaived(run.tag_triggerMoodUp || run.tag_triggerMoodDown);
}
void FerePs_2003::Divorce() {
    auto& hero = life::Hero();
    hero.tag_keepMood50 = false;
    hero.adjDailyTriggerRate_fere2003 = 0;
    Divorce_Default();
}
void FerePs_2003::CheckAppearCondition() {
    if (!CanAppear()) return;
    if (IdlePortFirst(ID, 1004, DrawPercent())) Appear(true, true);
}
void FerePs_2003::UpdateSkillForce() {
    FerePersonBase::UpdateSkillForce();
    ChangeTriggerDailyRate();
    recordSkillValue = Param<double>(1);
}
// Stored as read, without the division by 100 that several other skills here apply; code that
// reads adjDailyTriggerRate_fere2003 must expect the table's own unit.
void FerePs_2003::ChangeTriggerDailyRate() { life::Hero().adjDailyTriggerRate_fere2003 = Param<double>(1); }

// --- 2004 -----------------------------------------------------------------------------------------------------

void FerePs_2004::Marry() { Marry_Default(); }
bool FerePs_2004::MarryCondition() {
    // The size is cast to a signed int to match the constant. Two spouses are not enough; the
    // third meets the condition.
    return ConditionOrWaived(static_cast<int>(life::Hero().listFere.size()) > kSpousesAbove);
}
// The field is cleared after Marry's counterpart in the base has run, so no share is left on the
// hero once this returns.
void FerePs_2004::Divorce() {
    Divorce_Default();
    life::Hero().adjFere_2004 = 0;
}
void FerePs_2004::CheckAppearCondition() {
    if (!CanAppear()) return;
    if (SignInFirst(ID, 30, DrawPercent())) Appear(false, false);
}
// Marry writes no hero field itself; the share is set here. The hero gets the fraction and the
// record keeps the percentage: 15 is stored as 0.15 and recorded as 15.
void FerePs_2004::UpdateSkillForce() {
    FerePersonBase::UpdateSkillForce();
    const double p1 = Param<double>(1);
    life::Hero().adjFere_2004 = p1 / 100;
    recordSkillValue = p1;
}

// --- 2005 -----------------------------------------------------------------------------------------------------

void FerePs_2005::Marry() {
    AddYearly("ImproveBetRate", &FerePs_2005::ImproveBetRate);
    Marry_Default();
}
bool FerePs_2005::MarryCondition() {
    const auto* entertain = life::Entertain();
    // Without an entertainment controller the winnings count as 0, which is below kWinsNeeded.
    const double won = entertain ? entertain->BetWinnings() : 0;
    return ConditionOrWaived(won >= kWinsNeeded);
}
// Clears both the bonus and tag_skillBingo, so that a later UpdateSkillForce does not bring the
// bonus back.
void FerePs_2005::Divorce() {
    Divorce_Default();
    life::Hero().adjFere_2005 = 0;
    tag_skillBingo = false;
    RemoveYearly("ImproveBetRate");
}
void FerePs_2005::CheckAppearCondition() {
    if (!CanAppear()) return;
    if (SignInFirst(ID, 30, DrawPercent())) Appear(true, false);
}
void FerePs_2005::UpdateSkillForce() {
    FerePersonBase::UpdateSkillForce();
    // Only a year whose draw succeeded has a bonus to refresh. Without this test an update would
    // grant the bonus in a year that lost the draw.
    if (!tag_skillBingo) return;
    const double p2 = Param<double>(2);
    life::Hero().adjFere_2005 = p2;
    recordSkillValue = p2;
}
// Redraws the bonus for the year. Last year's bonus, flag and summary line are cleared before the
// draw, so a losing year ends with none of them.
void FerePs_2005::ImproveBetRate() {
    auto& hero = life::Hero();
    tag_allowShowSummary = false;
    tag_skillBingo = false;
    hero.adjFere_2005 = 0;
    const int r = DrawPercent();
    // Parameter 1 is the chance in percent, compared strictly: with 30, a draw of 29 wins and 30
    // loses; with 0, no draw wins.
    if (!(Param<double>(1) > r)) return;
    const double p2 = Param<double>(2);
    hero.adjFere_2005 = p2;
    recordSkillValue = p2;
    tag_allowShowSummary = true;
    tag_skillBingo = true;
    if (auto* entertain = life::Entertain()) entertain->ShowBetRateUp(true);
}

// --- 2006 -----------------------------------------------------------------------------------------------------

void FerePs_2006::Marry() { Marry_Default(); }
// Consent is unconditional, so ConditionOrWaived is not needed here.
bool FerePs_2006::MarryCondition() { return true; }
void FerePs_2006::Divorce() {
    Divorce_Default();
    life::Hero().adjFere_2006 = 0;
}
void FerePs_2006::CheckAppearCondition() {
    if (!CanAppear()) return;
    // The limit is 15 here against 30 for 2004 and 2005, so once the sure first time is spent this
    // partner turns up less often.
    if (SignInFirst(ID, 15, DrawPercent())) Appear(true, false);
}
// The fraction goes to the hero and the percentage to the record: 50 gives 0.5 and 50. Divorce
// resets only the hero's field.
void FerePs_2006::UpdateSkillForce() {
    FerePersonBase::UpdateSkillForce();
    const double p1 = Param<double>(1);
    life::Hero().adjFere_2006 = p1 / 100;
    recordSkillValue = p1;
}

// --- 2007 -----------------------------------------------------------------------------------------------------

void FerePs_2007::Marry() { Marry_Default(); }
bool FerePs_2007::MarryCondition() {
    // Industry 1007 has to reach level 3, as the comparison is strict.
    return ConditionOrWaived(links::IndustryLevel(kIndustry2007) > kIndustryLevelAbove);
}
void FerePs_2007::Divorce() {
    Divorce_Default();
    life::Hero().adjFere_2007 = 0;
}
void FerePs_2007::CheckAppearCondition() {
    if (!CanAppear()) return;
    // No sure first appearance here: the draw alone decides, and 30 itself still counts.
    if (DrawPercent() <= 30) Appear(true, false);
}
void FerePs_2007::UpdateSkillForce() {
    FerePersonBase::UpdateSkillForce();
    // Stored as a fraction of the percentage in parameter 1. This is where the effect is written;
    // Marry only runs the default steps.
    life::Hero().adjFere_2007 = Param<double>(1) / 100;
}

}  // namespace family
