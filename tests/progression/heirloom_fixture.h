// Small heirloom and box tables for the registry, lottery, groove, star-up and skill tests.
#pragma once

#include <string>
#include <vector>

#include "progression/achievement/achievement_data.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/heirloom/heirloom_data.h"
#include "progression_fixture.h"

namespace test {

struct HeirloomRow {
    int id;
    std::string quality;
    double weight = 1;
    bool imd = false;
    std::string params;  ///< "0_0_double_5;..." or empty for the default one-parameter list
    bool used = true;
    bool independent = false;
    bool rankedReward = false;
    int paramCount = 1;
};

/// One parameter of every star 0 to 4 whose value at star s is `base` + s, as `type`.
inline std::string Params(int index, double base, const std::string& type = "double") {
    std::string text;
    for (int star = 0; star <= 4; ++star) {
        if (!text.empty()) text += ";";
        text +=
            std::to_string(index) + "_" + std::to_string(star) + "_" + type + "_" + engine::FormatDouble(base + star);
    }
    return text;
}

class HeirloomTest : public ProgressionTest {
protected:
    void WriteHeirlooms(const std::vector<HeirloomRow>& rows) const {
        Table grid;
        for (const auto& row : rows)
            grid.push_back({std::to_string(row.id), "name_" + std::to_string(row.id), row.used ? "yes" : "no",
                            row.quality, engine::FormatDouble(row.weight), "icon_" + std::to_string(row.id),
                            std::to_string(row.id), row.imd ? "yes" : "no", row.independent ? "yes" : "no",
                            "skill_" + std::to_string(row.id), "4", std::to_string(row.paramCount),
                            row.params.empty() ? Params(0, 10) : row.params, row.rankedReward ? "yes" : "no"});
        WriteTable("Heirloom/HeirloomData",
                   {"ID", "name", "tag_factUse", "qualityName", "weight", "iconName", "skillID_self", "tag_imdSkill",
                    "tag_actIndependently", "skillDescribe", "starLimit", "skillParamsCount", "skillParams",
                    "tag_quailfyReward"},
                   grid);
    }
    void WriteBoxes(const Table& rows) const {
        WriteTable("Heirloom/HeirloomBoxTriggerData", {"ID", "qualityName", "weight", "remark"}, rows);
    }
    /// Loads the save, then both tables, as the loader does (with an empty achievement table, which the
    /// star-up and the boxes report to).
    void LoadHeirlooms() {
        if (!progression::AchievementDataDBModel::IsLoaded()) WriteTable("Achievement/AchievementData", {"ID"}, {});
        PlayerPrfsTools::GetUserData();
        progression::HeirloomBoxTriggerDataDBModel::Instance().Init();
        progression::HeirloomDataDBModel::Instance().Init();
    }
    progression::HeirloomCtrl& Registry() { return progression::HeirloomCtrl::Instance(); }
    progression::HeirloomEntity& Grant(int id) { return *Registry().AddHeirloomEntity(*Registry().GetRow(id), false); }
};

}  // namespace test
