// The tasks of scenario S1: ten kinds of deed, three of which are drawn for each refining round.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/tables/abstract_db_model.h"

namespace events {

enum class DramaSeason_S1_Task : std::int32_t {
    None = 0,
    task1001,
    task1002,
    task1003,
    task1004,
    task1005,
    task1006,
    task1007,
    task1008,
    task1009,
    task1010,
};

/// The exact enumeration name of a task ("task1005"), or None.
DramaSeason_S1_Task ParseTask(std::string_view name);

class DramaItem_S1;

class DramaSeasonData_S1 : public AbstractEntity {
public:
    std::int32_t requireCount = 0;
    std::string taskEnumName;
    std::string taskName;
    std::string taskDes;

    /// Set by the post-load step.
    DramaSeason_S1_Task taskType = DramaSeason_S1_Task::None;

    // Per draw, on this life's copy only.
    std::int32_t count = 0;
    DramaItem_S1* item = nullptr;

    void UpCount() { ++count; }
    void ResetData() {
        count = 0;
        item = nullptr;
    }
    bool CheckFinished() const { return count >= requireCount; }
};

class DramaSeasonData_S1DBModel : public AbstractDBModel<DramaSeasonData_S1DBModel, DramaSeasonData_S1> {
public:
    std::string FileName() const override { return "Drama/DramaSeasonData_S1.data"; }
    DramaSeasonData_S1 MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    /// Parses each row's task type.
    void Init();

private:
    bool m_init = false;
};

}  // namespace events
