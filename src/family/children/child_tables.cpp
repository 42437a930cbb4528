/*
 * Turns the rows of the three child tables into typed data in two steps. MakeEntity copies one
 * row's columns as they are, with kinds and grades still as text; the Init of the trait and job
 * models then runs over the loaded rows and resolves those texts through the FromName functions.
 * Until Init has run, Influence and propertyType give only their defaults. The trait pass also
 * fills the shared index in GameDataController, by which a trait is found from its id.
 */
#include "family/children/child_tables.h"

#include "core/run/game_data_controller.h"
#include "family/children/child_entity.h"
#include "foundation/tables/row_reader.h"

namespace family {

using core::ChildPropertyType;

// Matches the exact spelling, so "mul" gives nullopt. That is kept apart from the valid name
// "None", and the caller decides what an unknown text falls back to.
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

// None has no word of its own and falls to the default, which leaves the trait untinted.
std::string CharacterGradeWord(CharacterLvType type) {
    switch (type) {
        case CharacterLvType::Low: return "low";
        case CharacterLvType::Mid: return "mid";
        case CharacterLvType::High: return "high";
        default: return "";
    }
}

// With a mid value of 10, Mul by 1.5 gives 15 and Div by 4 gives 2.5. None gives 0 and not the mid
// value itself, so a trait without influence contributes nothing to a sum. Div needs a nonzero
// value.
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

// A reference has to be returned for every type, so the default serves both Scholar and None.
// InitBonus differs here: it gives 0 for None.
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

namespace {

/// The four property columns and the roll range that a grow-up type and a job both carry.
template <class Row>
void ReadPropertyColumns(const ReadExcel::RowReader& col, Row& row) {
    // The two row classes each declare these six fields themselves, without a common base for
    // them, hence the template. A column renamed here changes for both tables.
    row.scholar = col.Double("scholar");
    row.farmer = col.Double("farmer");
    row.artisan = col.Double("artisan");
    row.merchant = col.Double("merchant");
    row.rollMin = col.Double("rollMin");
    row.rollMax = col.Double("rollMax");
}

}  // namespace

GrowUpData GrowUpDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    const ReadExcel::RowReader col(parse);
    GrowUpData row;
    row.ID = col.Int("ID");
    row.name = col.Text("name");
    row.growUpTypeName = col.Text("growUpTypeName");
    ReadPropertyColumns(col, row);
    row.cost = col.Double("cost");
    return row;
}

// The four change types and the grade stay text here; the matching influences and characterLvType
// keep their defaults until Init.
CharacterData CharacterDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    const ReadExcel::RowReader col(parse);
    CharacterData row;
    row.ID = col.Int("ID");
    row.characterID = col.Int("characterID");
    row.name = col.Text("name");
    row.characterLvTypeName = col.Text("characterLvTypeName");
    row.scholar_init = col.Double("scholar_init");
    row.farmer_init = col.Double("farmer_init");
    row.artisan_init = col.Double("artisan_init");
    row.merchant_init = col.Double("merchant_init");
    row.scholar_changeType = col.Text("scholar_changeType");
    row.farmer_changeType = col.Text("farmer_changeType");
    row.artisan_changeType = col.Text("artisan_changeType");
    row.merchant_changeType = col.Text("merchant_changeType");
    row.scholar_change = col.Double("scholar_change");
    row.farmer_change = col.Double("farmer_change");
    row.artisan_change = col.Double("artisan_change");
    row.merchant_change = col.Double("merchant_change");
    return row;
}

void CharacterDataDBModel::Init() {
    // An unknown name yields the default influence, and its number is dropped too: "Mul" with 1.2
    // becomes {1.2, Mul}, while "mul" with 1.2 becomes {0, None}.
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
        // Low is the fallback for a text that is no grade name. The text "None" is a valid name
        // and stays None.
        row.characterLvType = CharacterLvFromName(row.characterLvTypeName).value_or(CharacterLvType::Low);
        // The index stores the address of the row inside m_lst, so the rows must not move while
        // the index is in use. If two rows share a characterID, the later one wins.
        index[row.characterID] = &row;
    }
}

JobData JobDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    const ReadExcel::RowReader col(parse);
    JobData row;
    row.ID = col.Int("ID");
    row.jobID = col.Int("jobID");
    row.name = col.Text("name");
    row.jobType = col.Text("jobType");
    ReadPropertyColumns(col, row);
    row.earning = col.Double("earning");
    row.levelSection = col.Double("levelSection");
    row.levelType = col.Text("levelType");
    return row;
}

// Must run after the rows are loaded. An unknown job type ends up as None, the same as a row that
// says "None", and so is treated as a job not to be given.
void JobDataDBModel::Init() {
    for (auto& row : m_lst) row.propertyType = PropertyTypeFromName(row.jobType).value_or(ChildPropertyType::None);
}

}  // namespace family
