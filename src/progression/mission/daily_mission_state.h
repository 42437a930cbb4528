// The progress of the daily missions and of the life's single-round badges. Every event that may advance
// a mission comes through DailyMissionExecute; badges of a life are counted in JudgeFinishedAchievement.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/save/local_self_json_data.h"

namespace progression {

class DailyMissionState {
public:
    static DailyMissionState& Instance();

    /// The badge counters of the life, indexed by mark id - 1000 (1000 to 1050).
    static constexpr std::int32_t kFirstIndexedID = 1000;
    static constexpr std::size_t kSlots = 51;
    std::vector<double> values_Achievement = std::vector<double>(kSlots, 0.0);
    std::vector<bool> isShowAchievement = std::vector<bool>(kSlots, false);

    /// The progress event of a mission: `addValue` with `isSetValue`, else one step.
    void DailyMissionExecute(std::int32_t ID, double addValue, bool isSetValue);
    /// Counts a single-round badge of the life; at its target the badge is reached.
    void JudgeFinishedAchievement(std::int32_t ID, double addValue, bool isSetValue);
    /// The badge is reached: stored once, and popped up once a life (except the menu's own badges).
    void FinishedAchievement(std::int32_t ID);
    /// Clears the life's badge counters (at each life start).
    void InitValueInGame();

    /// The mission shown now: 1001 when none is drawn, the last one after the third award, the current
    /// one otherwise. Nothing (0) when the day's list ran out before three missions.
    std::int32_t GetID();
    /// Mission ids of the goods and industry missions, and back. With `isGet` false the shown mission is
    /// converted and the argument ignored.
    std::int32_t GetGoodsID(std::int32_t ID, bool isGet);
    std::int32_t GetIndustryID(std::int32_t ID, bool isGet);
    static std::int32_t GetIDOfGoodsID(std::int32_t goodsID);
    static std::int32_t GetIDOfIndustry(std::int32_t industryID);

    /// No shown mission: the day's draw ran dry.
    static constexpr std::int32_t kNoMission = 0;

private:
    static bool InRange(std::int32_t ID);
    static std::size_t Slot(std::int32_t ID);
};

}  // namespace progression
