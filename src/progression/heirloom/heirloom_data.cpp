/*
 * Turns the two heirloom tables into typed rows and hands them to the registry. MakeEntity reads
 * one row's fields as they stand; the qualities and starts are worked out later, once Init passes
 * the whole list on. Heirloom rows go to LoadTable, which also loads the save, while box rows are
 * split here by ID range.
 */
#include "progression/heirloom/heirloom_data.h"

#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/links/links.h"

namespace progression {
namespace {

/// Box rows: silver from 1001 to 1999, gold from 2001 to 2999.
constexpr std::int32_t kSilverFirst = 1000, kGoldFirst = 2000, kGoldEnd = 3000;

}  // namespace

// The match is exact, so "sr" gives None. An heirloom row with such a name joins no pool, and a
// box row with it leads to no pool when drawn.
HeirloomQuality ParseQuality(std::string_view name) {
    if (name == "N") return HeirloomQuality::N;
    if (name == "R") return HeirloomQuality::R;
    if (name == "SR") return HeirloomQuality::SR;
    if (name == "SSR") return HeirloomQuality::SSR;
    return HeirloomQuality::None;
}

// The reverse of ParseQuality for the four named qualities.
std::string_view QualityName(HeirloomQuality quality) {
    switch (quality) {
        case HeirloomQuality::N: return "N";
        case HeirloomQuality::R: return "R";
        case HeirloomQuality::SR: return "SR";
        case HeirloomQuality::SSR: return "SSR";
        default: return "";
    }
}

std::string HeirloomData::GetName() const { return links::LanguageText(name); }
std::string HeirloomData::GetSkillDescribe() const { return links::LanguageText(skillDescribe); }

// Fields are fetched by column name, so the order of the columns does not matter here. The
// run-time fields quality and rollRate keep their defaults until the registry fills them.
HeirloomData HeirloomDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    HeirloomData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.name = Util::ToText(parse.GetFieldValue("name"));
    row.tag_factUse = Util::ToBool(parse.GetFieldValue("tag_factUse"));
    row.qualityName = Util::ToText(parse.GetFieldValue("qualityName"));
    row.weight = Util::ToFloat(parse.GetFieldValue("weight"));
    row.iconName = Util::ToText(parse.GetFieldValue("iconName"));
    row.skillID_self = Util::ToInt(parse.GetFieldValue("skillID_self"));
    row.tag_imdSkill = Util::ToBool(parse.GetFieldValue("tag_imdSkill"));
    row.tag_actIndependently = Util::ToBool(parse.GetFieldValue("tag_actIndependently"));
    row.skillDescribe = Util::ToText(parse.GetFieldValue("skillDescribe"));
    row.starLimit = Util::ToInt(parse.GetFieldValue("starLimit"));
    row.skillParamsCount = Util::ToInt(parse.GetFieldValue("skillParamsCount"));
    row.skillParams = Util::ToText(parse.GetFieldValue("skillParams"));
    row.tag_quailfyReward = Util::ToBool(parse.GetFieldValue("tag_quailfyReward"));
    return row;
}

void HeirloomDataDBModel::Init() {
    auto& registry = HeirloomCtrl::Instance();
    // The full list is passed, unused rows included; LoadTable leaves out those without
    // tag_factUse.
    registry.LoadTable(m_lst);
}

HeirloomBoxTriggerData HeirloomBoxTriggerDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    HeirloomBoxTriggerData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.qualityName = Util::ToText(parse.GetFieldValue("qualityName"));
    row.weight = Util::ToFloat(parse.GetFieldValue("weight"));
    row.remark = Util::ToText(parse.GetFieldValue("remark"));
    return row;
}

void HeirloomBoxTriggerDataDBModel::Init() {
    auto& registry = HeirloomCtrl::Instance();
    // Emptying both lists first keeps a second load from doubling the rows and with them the odds.
    registry.listSilverBoxTriggerData.clear();
    registry.listGoldBoxTriggerData.clear();
    // Each row is a copy, so the quality set here reaches the registry but not the model's own
    // list.
    for (auto row : m_lst) {
        row.quality = ParseQuality(row.qualityName);
        // Both bounds are exclusive: 1001 is silver and 2001 is gold, while 1000, 2000 and 3000
        // belong to neither box.
        if (row.ID > kSilverFirst && row.ID < kGoldFirst) registry.listSilverBoxTriggerData.push_back(row);
        if (row.ID > kGoldFirst && row.ID < kGoldEnd) registry.listGoldBoxTriggerData.push_back(row);
    }
    // This waits until both lists are full, because a row's start is the sum of the weights before
    // it.
    registry.SerializeBoxRows();
}

}  // namespace progression
