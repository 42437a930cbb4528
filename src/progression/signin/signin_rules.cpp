/*
 * Decides which calendar day or extra is claimable and carries out the claim on the save.
 * CheckNewDay opens the next day, ClaimDay or ClaimExtra records a claim, and Grant then pays the
 * row. The states are not stored: GetState and GetExtState work them out from the last claimed
 * index and the two flags. Grant tests no state itself, so it has to follow a successful claim.
 */
#include "progression/signin/signin_rules.h"

#include <algorithm>

#include "core/run/game_data_controller.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/links/links.h"

namespace progression::SignInRules {
namespace {

// The flag as 0 or 1, so that the states can be reckoned by adding it to the claimed index.
int Allow(const LocalSelfJsonData& save) { return save.tag_signInAllowAward_7 ? 1 : 0; }

/// A reply at or before this moment carried no time: its "now" read as the start of 1970.
TimeTool::DateTime EpochInChina() { return TimeTool::MakeDateTime(1970, 1, 1) + TimeTool::kChinaOffset; }

HeirloomQuality RollQuality(SignInReward_Type type) {
    switch (type) {
        case SignInReward_Type::RollHeirloom_N: return HeirloomQuality::N;
        case SignInReward_Type::RollHeirloom_R: return HeirloomQuality::R;
        case SignInReward_Type::RollHeirloom_SR: return HeirloomQuality::SR;
        case SignInReward_Type::RollHeirloom_SSR: return HeirloomQuality::SSR;
        default: return HeirloomQuality::None;
    }
}

}  // namespace

// With claimed 4 and a new day begun, days 0 to 4 are Past, 5 is Open and the rest Wait. Claiming
// makes it claimed 5 without the flag: 0 to 4 stay Past, 5 is Done and 6 waits. At most one index
// is ever Open or Done.
SignInState GetState(const LocalSelfJsonData& save, std::int32_t index) {
    const std::int32_t claimed = save.signInRewardIndex_7;
    const int allow = Allow(save);
    if (claimed - (1 - allow) >= index) return SignInState::Past;
    if (index == claimed + allow) return save.tag_signInGetAward_7 ? SignInState::Done : SignInState::Open;
    return SignInState::Wait;
}

// Extras are recorded by day number, so two extras with the same number would count as one claim.
bool ExtraClaimed(const LocalSelfJsonData& save, std::int32_t markTimeNum) {
    return std::ranges::find(save.signInExtRewardRec.listExt, markTimeNum) != save.signInExtRewardRec.listExt.end();
}

SignInState GetExtState(const LocalSelfJsonData& save, std::int32_t index, std::int32_t markTimeNum) {
    const std::int32_t claimed = save.signInRewardIndex_7;
    const int allow = Allow(save);
    const bool taken = ExtraClaimed(save, markTimeNum);
    if (claimed - (1 - allow) >= index && taken) return SignInState::Past;
    // An extra opens together with its day, before that day is claimed, and an untaken one stays
    // Open however many days go by.
    if (claimed + allow < index) return SignInState::Wait;
    return taken ? SignInState::Done : SignInState::Open;
}

bool IsServerTime(TimeTool::DateTime now) { return now > EpochInChina(); }

bool CheckNewDay(LocalSelfJsonData& save, TimeTool::DateTime now, int refreshHour) {
    // An unreadable stamp counts as the earliest time, which makes the day count large and so
    // begins a new day.
    const auto stored = TimeTool::ParseDateTime(save.signInTime_7).value_or(TimeTool::MinValue());
    const int days = TimeTool::WholeDays(TimeTool::DatePart(stored), TimeTool::DatePart(now));
    // Calendar dates are compared, not hours passed. With refreshHour 5, a claim at 23:00 still
    // blocks at 01:00 the next day and frees at 05:00; two dates later the hour no longer matters.
    const bool newDay = (days == 1 && TimeTool::HourOf(now) >= refreshHour) || days >= 2;
    if (newDay) {
        save.tag_signInAllowAward_7 = true;
        // The stored time is left alone, so until the day is claimed each further check answers
        // true again and sets the same flags.
        save.tag_signInGetAward_7 = false;
        engine::Log().info("7天签到刷新网络时间为 {}", TimeTool::FormatDateTime(now));
    } else if (days < 0) {
        save.signInTime_7 = TimeTool::FormatDateTime(now);
    }
    PlayerPrfsTools::SaveUserData(save);
    return newDay;
}

const SignInReward_7_Data* DayRow(std::int32_t index) {
    const auto& rows = SignInReward_7_DataDBModel::Instance().GetList();
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return nullptr;
    const auto& row = rows[static_cast<std::size_t>(index)];
    // An index past the last day would land on an extra's row, so the row's kind is tested too.
    return row.IsDay() ? &row : nullptr;
}

const SignInReward_7_Data* ClaimDay(LocalSelfJsonData& save, TimeTool::DateTime now) {
    const std::int32_t open = save.signInRewardIndex_7 + Allow(save);
    // When today's day is taken, open is the claimed index itself and its state is Done. After day
    // 27 a new day gives 28, which the first test stops.
    if (open > kLastDayIndex || GetState(save, open) != SignInState::Open) return nullptr;
    const auto* row = DayRow(open);
    // This stamp is what CheckNewDay measures the next new day from.
    save.signInTime_7 = TimeTool::FormatDateTime(now);
    save.signInRewardIndex_7 += 1;
    save.tag_signInAllowAward_7 = false;
    save.tag_signInGetAward_7 = true;
    PlayerPrfsTools::SaveUserData(save);
    engine::Log().info("领取奖励，记录时间为 {}", save.signInTime_7);
    return row;
}

bool ClaimExtra(LocalSelfJsonData& save, const SignInReward_7_Data& extra) {
    if (GetExtState(save, extra.StateNum(), extra.markTimeNum) != SignInState::Open) return false;
    // Recorded before the reward is granted, so a second tap finds the extra taken.
    save.signInExtRewardRec.listExt.push_back(extra.markTimeNum);
    PlayerPrfsTools::SaveUserData(save);
    return true;
}

Granted Grant(LocalSelfJsonData& save, const SignInReward_7_Data& row) {
    Granted granted;
    auto& registry = HeirloomCtrl::Instance();
    switch (row.rewardType) {
        case SignInReward_Type::Talent: save.talentPoint += row.value; break;
        case SignInReward_Type::Diamond: save.diamond += row.value; break;
        case SignInReward_Type::Fere: links::RefreshFereArchive(); break;
        case SignInReward_Type::Heirloom:
            if (const auto* heirloom = registry.GetRow(engine::RoundToInt(row.value)))
                granted.heirloom = registry.AddHeirloomEntity(*heirloom, true);
            else
                engine::Log().error("签到奖励的传家宝 {} 不在表中", row.value);
            break;
        default:
            // Roll rewards are paid for extras alone; on a day row they grant nothing.
            if (!row.IsExtra()) break;
            if (const auto* pool = registry.GetRollBox(RollQuality(row.rewardType)))
                if (const auto* drawn = HeirloomCtrl::DrawFromPool(*pool))
                    granted.heirloom = registry.AddHeirloomEntity(*drawn, true);
            break;
    }
    PlayerPrfsTools::SaveUserData(save);
    return granted;
}

bool CheckFereUnlock(const LocalSelfJsonData& save, std::int32_t fereId) {
    const auto& partners = links::Run().dicSignIn7Fere;
    const auto found = partners.find(fereId);
    if (found == partners.end()) return false;
    const auto state = GetState(save, found->second);
    // Done counts as well, so a partner is free on the very day of the claim.
    return state == SignInState::Past || state == SignInState::Done;
}

}  // namespace progression::SignInRules
