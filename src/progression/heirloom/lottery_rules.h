// The rules of the three heirloom boxes. The silver box costs talent points, rising with each box of the
// day (the first of a day is free); the gold box costs diamonds and gives an SSR heirloom when the pity
// counter stands at its threshold, and draws from the SR pool the very first time; the ad box is a
// silver draw paid by a video, a limited number a day. Each box draws a quality from its rows, then an
// heirloom of that quality, and grants it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/save/local_self_json_data.h"
#include "foundation/stream/time_tool.h"

namespace progression {

class HeirloomEntity;

namespace LotteryRules {

using Costs = std::array<double, 5>;
inline constexpr Costs kSilverCosts{0, 400, 800, 1200, 1600};
inline constexpr Costs kGoldCosts{128, 256, 384, 512, 640};
inline constexpr std::int32_t kSSRMustBingo = 20;
/// The preference that records the first ordinary gold box; outside the save record.
inline constexpr const char* kFirstRollGoldBox = "FirstRollGoldBox";

/// The price of the next box when `opened` boxes of that kind were opened today.
double Cost(const Costs& costs, std::int32_t opened);

/// The silver box: refused (null) when the points fall short. `guideRunning` forces the R pool.
HeirloomEntity* OpenSilverBox(LocalSelfJsonData& save, const Costs& costs, bool guideRunning);
/// The gold box: refused (null) when the diamonds fall short.
HeirloomEntity* OpenGoldBox(LocalSelfJsonData& save, const Costs& costs, std::int32_t mustBingo);
/// The ad box's reward: a silver draw that costs nothing and counts against the day's limit.
HeirloomEntity* OpenAdBox(LocalSelfJsonData& save);

/// Whether the silver box can be paid now, and the gold box.
bool CanPaySilver(const LocalSelfJsonData& save, const Costs& costs);
bool CanPayGold(const LocalSelfJsonData& save, const Costs& costs);

/// Seconds from `now` to the next free silver box: 05:00 of the day after the last daily reset's stamp,
/// or of that same day when the stamp lies before 05:00.
double SecondsToNextFreeBox(std::string_view refreshRecord, TimeTool::DateTime now, int refreshHour);

}  // namespace LotteryRules
}  // namespace progression
