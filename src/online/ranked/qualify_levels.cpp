/*
 * Turns rows of the tier, step and place tables into objects, and tier and step names into
 * enumeration values. MakeEntity copies the columns of one row; for tiers and steps, Init then
 * goes over the loaded rows and parses their names through two fixed lists. The links between
 * tiers and steps are not made here: QualifyCtrl::RelateDifferentLv adds them by the parsed
 * values, so Init has to come before it.
 */
#include "online/ranked/qualify_levels.h"

#include <array>
#include <utility>

namespace online {

namespace {

// The text must match the tables' enumName columns letter for letter. A new tier needs an entry
// here and a larger array size, or its name parses as None.
constexpr std::array<std::pair<std::string_view, Qualifying_BigLevel>, 7> kBigLevels{{
    {"Qingtong", Qualifying_BigLevel::Qingtong},
    {"Baiyin", Qualifying_BigLevel::Baiyin},
    {"Huangjin", Qualifying_BigLevel::Huangjin},
    {"Bojin", Qualifying_BigLevel::Bojin},
    {"Zuanshi", Qualifying_BigLevel::Zuanshi},
    {"Zongshi", Qualifying_BigLevel::Zongshi},
    {"Wangzhe", Qualifying_BigLevel::Wangzhe},
}};

constexpr std::array<std::pair<std::string_view, Qualifying_SmallLevel>, 6> kSmallLevels{{
    {"Level5", Qualifying_SmallLevel::Level5},
    {"Level4", Qualifying_SmallLevel::Level4},
    {"Level3", Qualifying_SmallLevel::Level3},
    {"Level2", Qualifying_SmallLevel::Level2},
    {"Level1", Qualifying_SmallLevel::Level1},
    {"Infinite", Qualifying_SmallLevel::Infinite},
}};

}  // namespace

Qualifying_BigLevel ParseBigLevel(std::string_view name) {
    for (const auto& [text, value] : kBigLevels)
        if (text == name) return value;
    return Qualifying_BigLevel::None;
}

Qualifying_SmallLevel ParseSmallLevel(std::string_view name) {
    for (const auto& [text, value] : kSmallLevels)
        if (text == name) return value;
    return Qualifying_SmallLevel::None;
}

// Uses find, so asking for a step the tier lacks adds no null entry to the map. The map is empty
// until the ladder is linked, and GetPlayerGrade relies on the null to fall back to the first row.
QualifyingSmallLevel* QualifyingBigLevel::GetSamllLv(Qualifying_SmallLevel level) const {
    const auto found = dictSmallLevel.find(level);
    return found == dictSmallLevel.end() ? nullptr : found->second;
}

QualifyingBigLevel QualifyingBigLevelDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    QualifyingBigLevel row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.name = Util::ToText(parse.GetFieldValue("name"));
    row.enumName = Util::ToText(parse.GetFieldValue("enumName"));
    row.bigLevelID = Util::ToInt(parse.GetFieldValue("bigLevelID"));
    row.iconName = Util::ToText(parse.GetFieldValue("iconName"));
    row.iconTabTitle = Util::ToText(parse.GetFieldValue("iconTabTitle"));
    row.iconTabLU = Util::ToText(parse.GetFieldValue("iconTabLU"));
    row.iconTabLD = Util::ToText(parse.GetFieldValue("iconTabLD"));
    row.iconTabRU = Util::ToText(parse.GetFieldValue("iconTabRU"));
    row.iconTabRD = Util::ToText(parse.GetFieldValue("iconTabRD"));
    return row;
}

void QualifyingBigLevelDBModel::Init() {
    for (auto& row : m_lst) {
        row.bigLevel = ParseBigLevel(row.enumName);
        // Linking appends to this list without clearing it, so without this line a second pass of
        // Init and linking would hold each step twice.
        row.listSmallLevel.clear();
        row.dictSmallLevel.clear();
    }
}

QualifyingSmallLevel QualifyingSmallLevelDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    QualifyingSmallLevel row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.name = Util::ToText(parse.GetFieldValue("name"));
    row.enumName_bigLv = Util::ToText(parse.GetFieldValue("enumName_bigLv"));
    row.enumName_smallLv = Util::ToText(parse.GetFieldValue("enumName_smallLv"));
    row.bigLvID = Util::ToInt(parse.GetFieldValue("bigLvID"));
    row.smallLvID = Util::ToInt(parse.GetFieldValue("smallLvID"));
    row.upgradeIntegral = Util::ToInt(parse.GetFieldValue("upgradeIntegral"));
    row.lvDoor = Util::ToInt(parse.GetFieldValue("lvDoor"));
    row.iconName = Util::ToText(parse.GetFieldValue("iconName"));
    return row;
}

void QualifyingSmallLevelDBModel::Init() {
    for (auto& row : m_lst) {
        // Linking finds a step's tier by this value, not by bigLvID, so a mistyped tier name can
        // cut the step from its tier even when the ID is right.
        row.bigLevel = ParseBigLevel(row.enumName_bigLv);
        row.smallLevel = ParseSmallLevel(row.enumName_smallLv);
    }
}

QualifyingRankingData QualifyingRankingDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    QualifyingRankingData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    // The place, not the ID, is the key in RelateDifferentLv. Of two rows with the same place the
    // later one wins, and EscapePlace, which counts the map's entries, comes out one lower.
    row.rankNum = Util::ToInt(parse.GetFieldValue("rankNum"));
    row.changePoint = Util::ToInt(parse.GetFieldValue("changePoint"));
    row.comment = Util::ToText(parse.GetFieldValue("comment"));
    row.word = Util::ToText(parse.GetFieldValue("word"));
    row.talentMul = Util::ToFloat(parse.GetFieldValue("talentMul"));
    row.iconName = Util::ToText(parse.GetFieldValue("iconName"));
    row.qingtongProtect = Util::ToInt(parse.GetFieldValue("qingtongProtect"));
    row.baiyinProtect = Util::ToInt(parse.GetFieldValue("baiyinProtect"));
    return row;
}

}  // namespace online
