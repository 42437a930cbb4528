/*
 * Loads the S1 task rows in two steps: MakeEntity copies the fields, and Init then parses the type
 * names. Init works only once, so the rows must be loaded before it is called.
 */
#include "events/scenarios/s1_task_data.h"

#include <string>

namespace events {

DramaSeason_S1_Task ParseTask(std::string_view name) {
    constexpr std::string_view kPrefix = "task";
    if (!name.starts_with(kPrefix)) return DramaSeason_S1_Task::None;
    const std::string_view digits = name.substr(kPrefix.size());
    // Only the ten exact names match: "task1005" fits at i = 5, while "task1011" and "task105"
    // give None.
    for (int i = 1; i <= static_cast<int>(DramaSeason_S1_Task::task1010); ++i)
        if (digits == std::to_string(1000 + i)) return static_cast<DramaSeason_S1_Task>(i);
    return DramaSeason_S1_Task::None;
}

DramaSeasonData_S1 DramaSeasonData_S1DBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    DramaSeasonData_S1 row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.requireCount = Util::ToInt(parse.GetFieldValue("requireCount"));
    row.taskEnumName = Util::ToText(parse.GetFieldValue("taskEnumName"));
    row.taskName = Util::ToText(parse.GetFieldValue("taskName"));
    row.taskDes = Util::ToText(parse.GetFieldValue("taskDes"));
    return row;
}

void DramaSeasonData_S1DBModel::Init() {
    if (m_init) return;
    m_init = true;
    for (auto& row : m_lst) row.taskType = ParseTask(row.taskEnumName);
}

}  // namespace events
