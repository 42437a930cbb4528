#include "family/children/child_tables.h"

#include "core/run/game_data_controller.h"
#include "family/children/child_entity.h"

namespace family {

using core::ChildPropertyType;

std::optional<CalType> CalTypeFromName(std::string_view name) {
    if (name == "None") return CalType::None;
    if (name == "Add") return CalType::Add;
    if (name == "Sub") return CalType::Sub;
    if (name == "Mul") return CalType::Mul;
    if (name == "Div") return CalType::Div;
    return std::nullopt;
}

std::optional<CharacterLvType> CharacterLvFromName(std::string_view name) {
    if (name == "None") return CharacterLvType::None;
    if (name == "Low") return CharacterLvType::Low;
    if (name == "Mid") return CharacterLvType::Mid;
    if (name == "High") return CharacterLvType::High;
    return std::nullopt;
}

std::optional<ChildPropertyType> PropertyTypeFromName(std::string_view name) {
    if (name == "None") return ChildPropertyType::None;
    if (name == "Scholar") return ChildPropertyType::Scholar;
    if (name == "Farmer") return ChildPropertyType::Farmer;
    if (name == "Artisan") return ChildPropertyType::Artisan;
    if (name == "Merchant") return ChildPropertyType::Merchant;
    return std::nullopt;
}

double CharacterInfluenceValue::Apply(double mid) const {
    switch (calType) {
        case CalType::Add: return mid + value;
        case CalType::Sub: return mid - value;
        case CalType::Mul: return mid * value;
        case CalType::Div: return mid / value;
        case CalType::None: break;
    }
    return 0;
}

const CharacterInfluenceValue& CharacterData::Influence(ChildPropertyType type) const {
    switch (type) {
        case ChildPropertyType::Farmer: return farmerInfluv;
        case ChildPropertyType::Artisan: return artisanInflu;
        case ChildPropertyType::Merchant: return merchantInflu;
        default: return scholarInflu;
    }
}

double CharacterData::InitBonus(ChildPropertyType type) const {
    switch (type) {
        case ChildPropertyType::Scholar: return scholar_init;
        case ChildPropertyType::Farmer: return farmer_init;
        case ChildPropertyType::Artisan: return artisan_init;
        case ChildPropertyType::Merchant: return merchant_init;
        default: return 0;
    }
}

GrowUpData GrowUpDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    using namespace Util;
    GrowUpData row;
    row.ID = ToInt(parse.GetFieldValue("ID"));
    row.name = ToText(parse.GetFieldValue("name"));
    row.growUpTypeName = ToText(parse.GetFieldValue("growUpTypeName"));
    row.scholar = ToDouble(parse.GetFieldValue("scholar"));
    row.farmer = ToDouble(parse.GetFieldValue("farmer"));
    row.artisan = ToDouble(parse.GetFieldValue("artisan"));
    row.merchant = ToDouble(parse.GetFieldValue("merchant"));
    row.rollMin = ToDouble(parse.GetFieldValue("rollMin"));
    row.rollMax = ToDouble(parse.GetFieldValue("rollMax"));
    row.cost = ToDouble(parse.GetFieldValue("cost"));
    return row;
}

CharacterData CharacterDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    using namespace Util;
    const auto number = [&](const char* column) { return ToDouble(parse.GetFieldValue(column)); };
    const auto text = [&](const char* column) { return ToText(parse.GetFieldValue(column)); };
    CharacterData row;
    row.ID = ToInt(parse.GetFieldValue("ID"));
    row.characterID = ToInt(parse.GetFieldValue("characterID"));
    row.name = text("name");
    row.characterLvTypeName = text("characterLvTypeName");
    row.scholar_init = number("scholar_init");
    row.farmer_init = number("farmer_init");
    row.artisan_init = number("artisan_init");
    row.merchant_init = number("merchant_init");
    row.scholar_changeType = text("scholar_changeType");
    row.farmer_changeType = text("farmer_changeType");
    row.artisan_changeType = text("artisan_changeType");
    row.merchant_changeType = text("merchant_changeType");
    row.scholar_change = number("scholar_change");
    row.farmer_change = number("farmer_change");
    row.artisan_change = number("artisan_change");
    row.merchant_change = number("merchant_change");
    return row;
}

void CharacterDataDBModel::Init() {
    const auto influence = [](const std::string& name, double value) {
        CharacterInfluenceValue made;
        if (const auto type = CalTypeFromName(name)) made = {value, *type};
        return made;
    };
    auto& index = core::GameDataController::Instance().dicCharacter_Datas;
    for (auto& row : m_lst) {
        row.scholarInflu = influence(row.scholar_changeType, row.scholar_change);
        row.farmerInfluv = influence(row.farmer_changeType, row.farmer_change);
        row.artisanInflu = influence(row.artisan_changeType, row.artisan_change);
        row.merchantInflu = influence(row.merchant_changeType, row.merchant_change);
        row.characterLvType = CharacterLvFromName(row.characterLvTypeName).value_or(CharacterLvType::Low);
        index[row.characterID] = &row;
    }
}

JobData JobDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    using namespace Util;
    const auto number = [&](const char* column) { return ToDouble(parse.GetFieldValue(column)); };
    JobData row;
    row.ID = ToInt(parse.GetFieldValue("ID"));
    row.jobID = ToInt(parse.GetFieldValue("jobID"));
    row.name = ToText(parse.GetFieldValue("name"));
    row.jobType = ToText(parse.GetFieldValue("jobType"));
    row.scholar = number("scholar");
    row.farmer = number("farmer");
    row.artisan = number("artisan");
    row.merchant = number("merchant");
    row.rollMin = number("rollMin");
    row.rollMax = number("rollMax");
    row.earning = number("earning");
    row.levelSection = number("levelSection");
    row.levelType = ToText(parse.GetFieldValue("levelType"));
    return row;
}

void JobDataDBModel::Init() {
    for (auto& row : m_lst) row.propertyType = PropertyTypeFromName(row.jobType).value_or(ChildPropertyType::None);
}

}  // namespace family
