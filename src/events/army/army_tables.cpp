/*
 * Turns the rows of the army tables into typed entities and derives game values from them. Each
 * MakeEntity only copies columns. Names become enum values in a second step, the Init of the type,
 * general and quality luck models, which works on the rows already in m_lst and runs once. Until
 * then those enum fields are None and the general lists are empty. The remaining functions roll an
 * area's values and translate numbers into word keys.
 */
#include "events/army/army_tables.h"

#include <string>

namespace events {

namespace {

// The position of a name is its ArmyType value, since ParseArmyType casts the index. Keep the
// order equal to the enum's.
constexpr std::array<std::string_view, 9> kTypeNames{"None",  "Type1", "Type2", "Type3", "Type4",
                                                     "Type5", "Type6", "Type7", "Type8"};
// Bound to ArmyGeneralQuality by position in the same way. Its size also sets how many quality
// lists GeneralDataDBModel::Init creates.
constexpr std::array<std::string_view, 6> kQualityNames{"None", "White", "Green", "Blue", "Purple", "Orange"};

// Range leaves out its upper bound, hence the + 1: min 3 and max 5 call Range(3, 6) and can give
// 3, 4 or 5. The max must stay below the largest int, or the addition overflows.
int Inclusive(engine::Random& rng, int min, int max) { return rng.Range(min, max + 1); }

ArmyResultLvData ReadGrade(ReadExcel::GameDataTableParser& parse) {
    ArmyResultLvData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.name = Util::ToText(parse.GetFieldValue("name"));
    row.compareValue = Util::ToDouble(parse.GetFieldValue("compareValue"));
    return row;
}

}  // namespace

// The match is exact, including case. "Type3" is found at index 3 and gives ArmyType::Type3, while
// an unknown or empty name gives None.
ArmyType ParseArmyType(std::string_view name) {
    for (std::size_t i = 1; i < kTypeNames.size(); ++i)
        if (kTypeNames[i] == name) return static_cast<ArmyType>(i);
    return ArmyType::None;
}

ArmyGeneralQuality ParseQuality(std::string_view name) {
    for (std::size_t i = 1; i < kQualityNames.size(); ++i)
        if (kQualityNames[i] == name) return static_cast<ArmyGeneralQuality>(i);
    return ArmyGeneralQuality::None;
}

// The order of the draws matters: with a seeded generator, swapping two lines changes the values
// an area gets.
void EnemyData::RollValue(engine::Random& rng) {
    // The draw is a whole number and is scaled afterwards, so costs move in steps of the unit: a
    // range of 2 to 4 with a unit of 1000 gives 2000, 3000 or 4000. The asset works alike, but
    // fight value and period are not scaled.
    cost = Inclusive(rng, cost_min, cost_max) * coefficienct;
    fightValue = Inclusive(rng, fight_min, fight_max);
    asset = coefficienct * Inclusive(rng, reward_min, reward_max);
    fightPeriod = Inclusive(rng, fightingPeriod_min, fightingPeriod_max);
}

// Needs rows that ascend by judge point. With points 10, 20 and 30, an asset of 25 skips the third
// row and takes the second. Unlike GradeWordKey, an asset below the first point is not raised to
// it.
std::string EnemyData::GetAssetWordKey() const {
    const auto& rows = EnemyAssetDataDBModel::Instance().GetList();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (it->GetJudgePoint() <= asset) return it->name;
    return {};
}

double GeneralData::GetPropertyValue(ArmyType type) const {
    const int n = static_cast<int>(type);
    // Type1 is stored at index 0, so the value is checked before 1 is subtracted. None and values
    // outside the enum give 0 instead of reading beyond the array.
    if (n < 1 || n > kTypes) return 0;
    return property[static_cast<std::size_t>(n - 1)];
}

std::string GradeWordKey(const std::vector<ArmyResultLvData>& rows, double value) {
    if (rows.empty()) return {};
    // Raises low values so that they still get a word. With thresholds -50, 0 and 50, a value of
    // -80 becomes -50 and takes the first row, while 49 takes the second.
    if (value < rows.front().compareValue) value = rows.front().compareValue;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (it->compareValue <= value) return it->name;
    // With ascending rows only a value that compares with nothing, such as NaN, gets here.
    return {};
}

ArmyConfigurationData ArmyConfigurationDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    ArmyConfigurationData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.rollGeneralBaseMoney = Util::ToDouble(parse.GetFieldValue("rollGeneralBaseMoney"));
    row.hotSwing = Util::ToInt(parse.GetFieldValue("hotSwing"));
    row.winCoefficient = Util::ToDouble(parse.GetFieldValue("winCoefficient"));
    row.failCoefficient = Util::ToDouble(parse.GetFieldValue("failCoefficient"));
    return row;
}

EnemyData EnemyDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    auto i = [&parse](const char* column) { return Util::ToInt(parse.GetFieldValue(column)); };
    auto text = [&parse](const char* column) { return Util::ToText(parse.GetFieldValue(column)); };
    EnemyData row;
    row.ID = i("ID");
    row.name = text("name");
    row.iconName_land_0 = text("iconName_land_0");
    row.iconName_land_1 = text("iconName_land_1");
    row.iconName_building = text("iconName_building");
    row.cost_min = i("cost_min");
    row.cost_max = i("cost_max");
    row.fight_min = i("fight_min");
    row.fight_max = i("fight_max");
    row.reward_min = i("reward_min");
    row.reward_max = i("reward_max");
    row.fightingPeriod_min = i("fightingPeriod_min");
    row.fightingPeriod_max = i("fightingPeriod_max");
    row.coefficienct = Util::ToDouble(parse.GetFieldValue("coefficienct"));
    return row;
}

EnemyAssetData EnemyAssetDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    EnemyAssetData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.name = Util::ToText(parse.GetFieldValue("name"));
    row.areaPoint = Util::ToDouble(parse.GetFieldValue("areaPoint"));
    row.coefficienct = Util::ToDouble(parse.GetFieldValue("coefficienct"));
    return row;
}

ArmyTypeData ArmyTypeDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    ArmyTypeData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.name = Util::ToText(parse.GetFieldValue("name"));
    row.typeName = Util::ToText(parse.GetFieldValue("typeName"));
    return row;
}

// The rows must be loaded before the first call. The flag is set then, so later calls return at
// once and rows added afterwards would keep ArmyType::None.
void ArmyTypeDataDBModel::Init() {
    if (m_init) return;
    m_init = true;
    for (auto& row : m_lst) row.armyType = ParseArmyType(row.typeName);
}

GeneralData GeneralDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    GeneralData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.name = Util::ToText(parse.GetFieldValue("name"));
    row.iconName = Util::ToText(parse.GetFieldValue("iconName"));
    row.qualityName = Util::ToText(parse.GetFieldValue("qualityName"));
    // Columns property_1 to property_8 fill indexes 0 to 7, the same shift that GetPropertyValue
    // undoes.
    for (int n = 1; n <= GeneralData::kTypes; ++n)
        row.property[static_cast<std::size_t>(n - 1)] =
            Util::ToDouble(parse.GetFieldValue("property_" + std::to_string(n)));
    return row;
}

void GeneralDataDBModel::Init() {
    if (m_init) return;
    m_init = true;
    // Indexing the map creates an empty list for each quality from White to Orange. None gets no
    // list, so a general whose quality name is unknown is not filed below.
    for (int q = 1; q < static_cast<int>(kQualityNames.size()); ++q) dicGeneralList[static_cast<ArmyGeneralQuality>(q)];
    // Must loop by reference, because the lists store the addresses of the rows. Those stay valid
    // only while m_lst neither moves nor drops its rows.
    for (auto& row : m_lst) {
        row.quality = ParseQuality(row.qualityName);
        const auto list = dicGeneralList.find(row.quality);
        if (list != dicGeneralList.end()) list->second.push_back(&row);
    }
}

const std::vector<const GeneralData*>& GeneralDataDBModel::GetGeneralList(ArmyGeneralQuality quality) const {
    // A shared empty list, so the method can return a reference even for None or before Init.
    // Check for an empty list before picking a general from it.
    static const std::vector<const GeneralData*> kNone;
    const auto found = dicGeneralList.find(quality);
    return found == dicGeneralList.end() ? kNone : found->second;
}

ArmyQualityLuckyValueData ArmyQualityLuckyValueDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    ArmyQualityLuckyValueData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.qualityName = Util::ToText(parse.GetFieldValue("qualityName"));
    row.luckyValue = Util::ToFloat(parse.GetFieldValue("luckyValue"));
    return row;
}

void ArmyQualityLuckyValueDataDBModel::Init() {
    if (m_init) return;
    m_init = true;
    // A row with an unknown quality name stays in the list with quality None.
    for (auto& row : m_lst) row.quality = ParseQuality(row.qualityName);
}

ArmyInvestLuckyValueData ArmyInvestLuckyValueDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    ArmyInvestLuckyValueData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.investValue = Util::ToDouble(parse.GetFieldValue("investValue"));
    row.luckyValue = Util::ToFloat(parse.GetFieldValue("luckyValue"));
    return row;
}

ArmyResultLvData ArmyResultFightLvDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    return ReadGrade(parse);
}
ArmyResultLvData ArmyResultFightAssetLvDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    return ReadGrade(parse);
}

}  // namespace events
