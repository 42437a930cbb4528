/*
 * Turns rows of the house table into linked records and answers queries about their skill
 * parameters. MakeEntity copies the columns of one row, and Init then fills the derived fields.
 * Init needs the rows in m_lst and m_dic, because it looks fathers up by id. Param and ParamText
 * read the list that Init parses, so they find nothing before it has run.
 */
#include "economy/house/house_data.h"

#include "engine/numbers.h"
#include "engine/text.h"

namespace economy {

namespace {

// Compares the entry's skillID field with the key and takes the first match at level 0, so a later
// duplicate is ignored. The pointer refers into the list and is valid only while the list is
// unchanged.
const StringToStruct* FindParam(const std::vector<StringToStruct>& list, int key) {
    for (const auto& entry : list)
        if (entry.skillID == key && entry.levelID == 0) return &entry;
    return nullptr;
}

}  // namespace

std::optional<double> HouseData::Param(int key) const {
    const StringToStruct* entry = FindParam(listStringToStruct, key);
    if (!entry) return std::nullopt;
    // A value that does not parse becomes 0.0, so an empty result means only that the entry is
    // absent.
    if (const auto value = engine::ParseDouble(entry->value)) return *value;
    return 0.0;
}

std::optional<std::string> HouseData::ParamText(int key) const {
    const StringToStruct* entry = FindParam(listStringToStruct, key);
    if (!entry) return std::nullopt;
    return entry->value;
}

std::int32_t HouseData::HouseReputation(double reputationUpPercent) const {
    // With reputationMul 200 and a bonus of 15, the factor is 1.15 and the result 230.
    const float factor = 1 + static_cast<float>(reputationUpPercent) / 100;
    return engine::RoundToInt(static_cast<float>(static_cast<float>(reputationMul) * factor));
}

HouseData HouseDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    HouseData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.name = Util::ToText(parse.GetFieldValue("name"));
    row.father1 = Util::ToInt(parse.GetFieldValue("father1"));
    row.father2 = Util::ToInt(parse.GetFieldValue("father2"));
    row.level = Util::ToInt(parse.GetFieldValue("level"));
    row.price = Util::ToDouble(parse.GetFieldValue("price"));
    row.reputationMul = Util::ToInt(parse.GetFieldValue("reputationMul"));
    row.childMul = Util::ToInt(parse.GetFieldValue("childMul"));
    row.fereLimit = Util::ToInt(parse.GetFieldValue("fereLimit"));
    row.childLimit = Util::ToInt(parse.GetFieldValue("childLimit"));
    row.iconName = Util::ToText(parse.GetFieldValue("iconName"));
    row.houseDiscribe = Util::ToText(parse.GetFieldValue("houseDiscribe"));
    row.skillID = Util::ToInt(parse.GetFieldValue("skillID"));
    row.skillParamsCount = Util::ToInt(parse.GetFieldValue("skillParamsCount"));
    row.skillParams = Util::ToText(parse.GetFieldValue("skillParams"));
    row.skillDiscribe = Util::ToText(parse.GetFieldValue("skillDiscribe"));
    row.tag_hookLock = Util::ToBool(parse.GetFieldValue("tag_hookLock"));
    return row;
}

void HouseDataDBModel::Init() {
    // Needs its own pass: the loop below appends to sonIds of other rows, and clearing there would
    // drop sons already recorded.
    for (auto& row : m_lst) {
        row.fatherIds.clear();
        row.sonIds.clear();
        row.listStringToStruct.clear();
    }
    for (auto& row : m_lst) {
        for (const std::int32_t father : {row.father1, row.father2}) {
            // An id of 0 means no father in that column.
            if (father == 0) continue;
            row.fatherIds.push_back(father);
            // A father id that is not in the table stays in fatherIds but gets no son entry.
            if (HouseData* parent = GetMutable(father)) parent->sonIds.push_back(row.ID);
        }
        row.tag_root = row.father1 == 0 && row.father2 == 0;
        for (const auto& part : engine::Split(row.skillParams, ";")) {
            // Skips the blank piece that a trailing or doubled semicolon leaves.
            if (engine::TrimView(part).empty()) continue;
            StringToStruct entry;
            entry.Init(part);
            row.listStringToStruct.push_back(entry);
        }
    }
}

HouseData* HouseDataDBModel::GetMutable(std::int32_t id) {
    const auto found = m_dic.find(id);
    return found == m_dic.end() ? nullptr : &m_lst[found->second];
}

}  // namespace economy
