/*
 * Loads the achievement table and ties it to the player's save. MakeEntity turns parsed fields
 * into a row; Init then indexes the rows, appends missing save entries and hands pointers to both
 * through the run's dictionaries, before RepairAchievementSave corrects the achievement and
 * mission fields. Those pointers aim into the table's list and the save's list, so they hold only
 * while neither list reallocates.
 */
#include "progression/achievement/achievement_data.h"

#include <algorithm>

#include "core/run/game_data_controller.h"
#include "engine/log.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/links/links.h"

namespace progression {
namespace {

constexpr std::int32_t kTopTier = 5;
constexpr std::int32_t kMissionsPerDay = 3;

// Grows a short list with value-initialised entries (false or 0) and leaves a longer one uncut.
// Asked for 51, a list of 48 gains 3.
template <class T>
void PadTo(std::vector<T>& list, std::size_t size, const char* what) {
    if (list.size() >= size) return;
    engine::Log().warn("存档的{}只有 {} 项，补足 {} 项", what, list.size(), size);
    list.resize(size, T{});
}

}  // namespace

AchievementData AchievementDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    AchievementData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.markID = Util::ToInt(parse.GetFieldValue("markID"));
    row.name = Util::ToText(parse.GetFieldValue("name"));
    row.logic = Util::ToText(parse.GetFieldValue("logic"));
    row.tag_showLogic = Util::ToBool(parse.GetFieldValue("tag_showLogic"));
    row.iconPath = Util::ToText(parse.GetFieldValue("iconPath"));
    row.tag_singleRound = Util::ToBool(parse.GetFieldValue("tag_singleRound"));
    row.value = Util::ToDouble(parse.GetFieldValue("value"));
    row.award = Util::ToDouble(parse.GetFieldValue("award"));
    row.grade = Util::ToInt(parse.GetFieldValue("grade"));
    return row;
}

void AchievementDataDBModel::Init() {
    m_byMarkID.clear();
    auto& run = links::Run();
    run.dicACMOriData.clear();
    for (auto& row : m_lst) {
        m_byMarkID[row.markID] = &row;
        run.dicACMOriData[row.markID] = &row;
    }
    auto& save = PlayerPrfsTools::PlayData();
    auto& saves = save.achievementSaveList.listACMSave;
    // The lookup searches the same list that is being extended, so a mark id that occurs twice in
    // the table still gets one entry.
    for (const auto& row : m_lst)
        if (!FindAchievementSave(row.markID)) saves.push_back(AchievementSave{row.markID, 0, false, false});
    // The list no longer grows, so the run state may point into it.
    run.dicACMSave.clear();
    for (auto& entry : saves) run.dicACMSave[entry.markID] = &entry;
    // Needs the index filled above: the mission filter asks GetOriData, and an empty index would
    // drop each mission.
    RepairAchievementSave(save, *this);
}

const AchievementData* AchievementDataDBModel::GetOriData(std::int32_t markID) const {
    const auto found = m_byMarkID.find(markID);
    return found == m_byMarkID.end() ? nullptr : found->second;
}

// Walks the list and returns the first match. The pointer is lost once the list grows.
AchievementSave* FindAchievementSave(std::int32_t markID) {
    for (auto& save : PlayerPrfsTools::PlayData().achievementSaveList.listACMSave)
        if (save.markID == markID) return &save;
    return nullptr;
}

void RepairAchievementSave(LocalSelfJsonData& save, const AchievementDataDBModel& table) {
    auto& level = save.achievementLevel;
    PadTo(level.isFinishedAchievements, AchievementLevel::kFinishedCount, "徽章记录");
    auto& missions = save.dailyMissionData;
    PadTo(missions.values, DailyMissionData::kValueCount, "每日任务进度");
    for (auto* tier : {&level.treasure, &level.honor, &level.matchmaker, &level.exhausted, &level.opportunity,
                       &level.transaction, &level.industry, &level.collapse, &level.harmonious, &level.broken}) {
        // A tier of 7 becomes 5 and -1 becomes 0. The warning comes before the write because it
        // reports the old number.
        const std::int32_t kept = std::clamp(*tier, 0, kTopTier);
        if (kept != *tier) engine::Log().warn("存档的成就档位 {} 超出范围，按 {} 计", *tier, kept);
        *tier = kept;
    }
    missions.missionAccomplishedCount = std::clamp(missions.missionAccomplishedCount, 0, kMissionsPerDay);
    std::erase_if(missions.ID_MissionList, [&table](std::int32_t id) {
        if (table.GetOriData(id)) return false;
        engine::Log().warn("每日任务 {} 在表中没有对应的行，已略过", id);
        return true;
    });
}

}  // namespace progression
