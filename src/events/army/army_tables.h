// The nine army tables: the configuration row, the enemy areas with their value ranges, the enemy asset
// grades, the army types, the generals with a strength per type, the two luck tables of the general
// roll, and the two grade tables that name a fight's result.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"
#include "foundation/tables/abstract_db_model.h"

namespace events {

enum class ArmyType : std::int32_t { None = 0, Type1, Type2, Type3, Type4, Type5, Type6, Type7, Type8 };
enum class ArmyGeneralQuality : std::int32_t { None = 0, White, Green, Blue, Purple, Orange };

ArmyType ParseArmyType(std::string_view name);
ArmyGeneralQuality ParseQuality(std::string_view name);

class ArmyConfigurationData : public AbstractEntity {
public:
    double rollGeneralBaseMoney = 0;
    std::int32_t hotSwing = 0;
    double winCoefficient = 0, failCoefficient = 0;
};

class EnemyData : public AbstractEntity {
public:
    std::string name;
    std::string iconName_land_0, iconName_land_1, iconName_building;
    std::int32_t cost_min = 0, cost_max = 0, fight_min = 0, fight_max = 0, reward_min = 0, reward_max = 0,
                 fightingPeriod_min = 0, fightingPeriod_max = 0;
    /// The money unit of cost and reward.
    double coefficienct = 0;

    // The rolled values of an area.
    double cost = 0;
    double fightValue = 0;
    double asset = 0;
    std::int32_t fightPeriod = 1;

    /// Cost, fight value, asset and period, each drawn with both bounds included, in this order.
    void RollValue(engine::Random& rng);
    /// The asset grade word's key: from the last grade row, the first whose judge point is at most the
    /// asset; empty when none is.
    std::string GetAssetWordKey() const;
};

class EnemyAssetData : public AbstractEntity {
public:
    std::string name;
    double areaPoint = 0;
    double coefficienct = 0;
    double GetJudgePoint() const { return areaPoint * coefficienct; }
};

class ArmyTypeData : public AbstractEntity {
public:
    std::string name;
    std::string typeName;
    ArmyType armyType = ArmyType::None;
    /// The type's weakness rank within one area (areas' own copies only).
    std::int32_t index = 0;
};

class GeneralData : public AbstractEntity {
public:
    static constexpr int kTypes = 8;

    std::string name;
    std::string iconName;
    std::string qualityName;
    std::array<double, kTypes> property{};
    ArmyGeneralQuality quality = ArmyGeneralQuality::None;

    /// The strength with an army type; 0 for None.
    double GetPropertyValue(ArmyType type) const;
};

class ArmyQualityLuckyValueData : public AbstractEntity {
public:
    std::string qualityName;
    float luckyValue = 0;
    ArmyGeneralQuality quality = ArmyGeneralQuality::None;
};

class ArmyInvestLuckyValueData : public AbstractEntity {
public:
    double investValue = 0;
    float luckyValue = 0;
};

/// A grade word by a threshold: the fight value difference, or a fight's asset.
class ArmyResultLvData : public AbstractEntity {
public:
    std::string name;
    double compareValue = 0;
};

/// The grade word of a value over ascending rows: a value below the first row counts as that row's;
/// then, from the last row, the first whose threshold is at most the value. Empty when there are none.
std::string GradeWordKey(const std::vector<ArmyResultLvData>& rows, double value);

class ArmyConfigurationDataDBModel : public AbstractDBModel<ArmyConfigurationDataDBModel, ArmyConfigurationData> {
public:
    std::string FileName() const override { return "Army/ArmyConfigurationData.data"; }
    ArmyConfigurationData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};
class EnemyDataDBModel : public AbstractDBModel<EnemyDataDBModel, EnemyData> {
public:
    std::string FileName() const override { return "Army/EnemyData.data"; }
    EnemyData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};
class EnemyAssetDataDBModel : public AbstractDBModel<EnemyAssetDataDBModel, EnemyAssetData> {
public:
    std::string FileName() const override { return "Army/EnemyAssetData.data"; }
    EnemyAssetData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};
class ArmyTypeDataDBModel : public AbstractDBModel<ArmyTypeDataDBModel, ArmyTypeData> {
public:
    std::string FileName() const override { return "Army/ArmyTypeData.data"; }
    ArmyTypeData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    void Init();

private:
    bool m_init = false;
};
class GeneralDataDBModel : public AbstractDBModel<GeneralDataDBModel, GeneralData> {
public:
    std::string FileName() const override { return "Army/GeneralData.data"; }
    GeneralData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    /// Parses each quality and files the generals by it, in file order.
    void Init();
    const std::vector<const GeneralData*>& GetGeneralList(ArmyGeneralQuality quality) const;
    std::map<ArmyGeneralQuality, std::vector<const GeneralData*>> dicGeneralList;

private:
    bool m_init = false;
};
class ArmyQualityLuckyValueDataDBModel
    : public AbstractDBModel<ArmyQualityLuckyValueDataDBModel, ArmyQualityLuckyValueData> {
public:
    std::string FileName() const override { return "Army/ArmyQualityLuckyValueData.data"; }
    ArmyQualityLuckyValueData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    void Init();

private:
    bool m_init = false;
};
class ArmyInvestLuckyValueDataDBModel
    : public AbstractDBModel<ArmyInvestLuckyValueDataDBModel, ArmyInvestLuckyValueData> {
public:
    std::string FileName() const override { return "Army/ArmyInvestLuckyValueData.data"; }
    ArmyInvestLuckyValueData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};
class ArmyResultFightLvDataDBModel : public AbstractDBModel<ArmyResultFightLvDataDBModel, ArmyResultLvData> {
public:
    std::string FileName() const override { return "Army/ArmyResultFightLvData.data"; }
    ArmyResultLvData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};
class ArmyResultFightAssetLvDataDBModel : public AbstractDBModel<ArmyResultFightAssetLvDataDBModel, ArmyResultLvData> {
public:
    std::string FileName() const override { return "Army/ArmyResultFightAssetLvData.data"; }
    ArmyResultLvData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

}  // namespace events
