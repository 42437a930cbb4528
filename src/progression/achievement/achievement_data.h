// The achievement table. One table holds three kinds: the one-shots that a life can reach once
// (1001 to 1011 and 1050), the single-round badges that are also the daily missions (1012 to 1049), and
// the career tiers (2001 to 2050), ten categories of five judged on counters summed over every life.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/save/local_self_json_data.h"
#include "foundation/tables/abstract_db_model.h"

namespace progression {

class AchievementData : public AbstractEntity {
public:
    std::int32_t markID = 0;
    std::string name;
    std::string logic;
    bool tag_showLogic = false;
    std::string iconPath;
    bool tag_singleRound = false;
    double value = 0;
    double award = 0;
    std::int32_t grade = 0;
};

class AchievementDataDBModel : public AbstractDBModel<AchievementDataDBModel, AchievementData> {
public:
    std::string FileName() const override { return "Achievement/AchievementData.data"; }
    AchievementData MakeEntity(ReadExcel::GameDataTableParser& parse) override;

    /// Once the loader has read the table: indexes the rows by mark id, gives every mark id its save
    /// (appending missing ones), and puts the achievement and mission fields of a damaged save back in
    /// shape. Nothing is saved here.
    void Init();

    /// The row of a mark id, or null.
    const AchievementData* GetOriData(std::int32_t markID) const;

private:
    tsl::ordered_map<std::int32_t, const AchievementData*> m_byMarkID;
};

/// The save of a mark id in the live record, or null.
AchievementSave* FindAchievementSave(std::int32_t markID);

/// Keeps a loaded record's achievement and mission fields usable as indices: both 51-entry lists padded,
/// claimed tiers within 0 to 5, today's missions only those that have a row.
void RepairAchievementSave(LocalSelfJsonData& save, const AchievementDataDBModel& table);

}  // namespace progression
