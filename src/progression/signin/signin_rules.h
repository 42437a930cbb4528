// The rules of the sign-in calendar: one day may be claimed per new day, in day order, on server time
// only. With c the index of the last claimed day, A "a new day has begun since the last claim" and G "a
// day was claimed since the last new day", the pair (A, G) goes from (1, 0) to (0, 1) by a claim and back
// by a new day; c grows by one per claim from -1 to 27, and nothing resets the calendar.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/save/local_self_json_data.h"
#include "foundation/stream/time_tool.h"
#include "progression/signin/signin_data.h"

namespace progression {

class HeirloomEntity;

namespace SignInRules {

inline constexpr std::int32_t kLastDayIndex = 27;

/// The state of day index i.
SignInState GetState(const LocalSelfJsonData& save, std::int32_t index);
/// The state of an extra opening at day index i.
SignInState GetExtState(const LocalSelfJsonData& save, std::int32_t index, std::int32_t markTimeNum);
bool ExtraClaimed(const LocalSelfJsonData& save, std::int32_t markTimeNum);

/// A server reply that can be trusted: not the failure marker, and not a reply without a time (which
/// reads as the start of 1970).
bool IsServerTime(TimeTool::DateTime now);

/// The day check with the server's China time: true when a new day has begun (the next day may be
/// claimed). A stored time that lies ahead of the server's is put back to it.
bool CheckNewDay(LocalSelfJsonData& save, TimeTool::DateTime now, int refreshHour);

/// A day claim at the server's time: the next day index is taken. The row claimed, or null when no day
/// is open or the calendar is complete.
const SignInReward_7_Data* ClaimDay(LocalSelfJsonData& save, TimeTool::DateTime now);
/// An extra claim: only in state Open. False when refused.
bool ClaimExtra(LocalSelfJsonData& save, const SignInReward_7_Data& extra);

/// What a reward granted.
struct Granted {
    HeirloomEntity* heirloom = nullptr;
};
/// Grants a row's reward (talent points, diamonds, an heirloom by ID or drawn from a quality's pool);
/// a partner is freed by the claimed index, so nothing is stored for one. Saves the record.
Granted Grant(LocalSelfJsonData& save, const SignInReward_7_Data& row);

/// Whether a calendar partner's day has been claimed.
bool CheckFereUnlock(const LocalSelfJsonData& save, std::int32_t fereId);

/// The row of day index i (the table's day rows are in day order), or null.
const SignInReward_7_Data* DayRow(std::int32_t index);

}  // namespace SignInRules
}  // namespace progression
