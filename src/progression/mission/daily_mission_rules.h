// Drawing the day's three missions from the single-round achievements, and claiming their awards. The
// first two missions of a day come from grade 1 and pay talent points; the third from grade 2 and pays
// diamonds. The candidate pools are rebuilt at every menu entry and day start.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/save/local_self_json_data.h"

namespace progression {

class DailyMissionRules {
public:
    static constexpr int kMissionsPerDay = 3;
    static constexpr int kGradeFirstTwo = 1;
    static constexpr int kGradeThird = 2;

    std::vector<std::int32_t> temp_ID_MissionList_Grade_1;
    std::vector<std::int32_t> temp_ID_MissionList_Grade_2;

    /// Whether a mission can be offered now (talent level, port levels, unlocked goods and industries).
    static bool CanMission(std::int32_t ID);
    /// Rebuilds both pools from the table, leaving out the missions already drawn today.
    void InitMission(const DailyMissionData& dmd);
    /// A new day, when today's missions are not drawn yet: the list starts over with one mission.
    /// True when it was a new day.
    bool GetMission(DailyMissionData& dmd);
    /// Draws the next mission of the day, while fewer than three are drawn; saves the record.
    void GetNextMission(DailyMissionData& dmd);

    /// What the award of the claim number `count` (1 to 3) pays, from its language text.
    struct Award {
        double talentPoints = 0;
        double diamonds = 0;
    };
    static Award AwardOf(int count, double factor);
    /// Takes the shown mission's award when it is claimable; false when there was nothing to claim.
    /// `factor` is 2 after a doubling video.
    static bool Claim(LocalSelfJsonData& save, double factor, Award* paid = nullptr);
};

}  // namespace progression
