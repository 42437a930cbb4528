// The three child tables: grow-up types (what a year of upbringing costs and gives), character traits
// (a one-off bonus and a bend of the yearly growth) and adult jobs (by the best property). A child works
// on its own copies of rows; the loaded tables never change during a life.
#pragma once

#include <cstdint>
#include <string>

#include "core/shared_enums.h"
#include "engine/object.h"
#include "foundation/tables/abstract_db_model.h"

namespace family {

class ChildEntity;

enum class CalType : std::int32_t { None = 0, Add, Sub, Mul, Div };
enum class CharacterLvType : std::int32_t { None = 0, Low, Mid, High };

class GrowUpData : public AbstractEntity {
public:
    std::string name;
    std::string growUpTypeName;
    double scholar = 0, farmer = 0, artisan = 0, merchant = 0;
    double rollMin = 0, rollMax = 0;
    double cost = 0;
};

class GrowUpDataDBModel : public AbstractDBModel<GrowUpDataDBModel, GrowUpData> {
public:
    std::string FileName() const override { return "Child/GrowUpData.data"; }
    GrowUpData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

/// How a trait bends one property's yearly growth.
struct CharacterInfluenceValue {
    double value = 0;
    CalType calType = CalType::None;

    /// The mid value as the trait makes it; None adds nothing.
    double Apply(double mid) const;
};

class CharacterData : public AbstractEntity {
public:
    std::int32_t characterID = 0;
    std::string name;
    std::string characterLvTypeName;
    double scholar_init = 0, farmer_init = 0, artisan_init = 0, merchant_init = 0;
    std::string scholar_changeType, farmer_changeType, artisan_changeType, merchant_changeType;
    double scholar_change = 0, farmer_change = 0, artisan_change = 0, merchant_change = 0;

    // Set by the load pass, and on a child's copy.
    CharacterLvType characterLvType = CharacterLvType::Low;
    CharacterInfluenceValue scholarInflu, farmerInfluv, artisanInflu, merchantInflu;
    engine::Ref<ChildEntity> entity;
    bool tag_enable = false;
    bool tag_addDefault = false;

    /// The influence on one property.
    const CharacterInfluenceValue& Influence(core::ChildPropertyType type) const;
    double InitBonus(core::ChildPropertyType type) const;
};

class CharacterDataDBModel : public AbstractDBModel<CharacterDataDBModel, CharacterData> {
public:
    std::string FileName() const override { return "Child/CharacterData.data"; }
    CharacterData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    /// Names to values, and the trait index by trait id.
    void Init();
};

class JobData : public AbstractEntity {
public:
    std::int32_t jobID = 0;
    std::string name;
    std::string jobType;
    double scholar = 0, farmer = 0, artisan = 0, merchant = 0, rollMin = 0, rollMax = 0;
    double earning = 0;
    double levelSection = 0;
    std::string levelType;
    /// Set by the load pass; a row of None is never given.
    core::ChildPropertyType propertyType = core::ChildPropertyType::None;
};

class JobDataDBModel : public AbstractDBModel<JobDataDBModel, JobData> {
public:
    std::string FileName() const override { return "Child/JobData.data"; }
    JobData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    void Init();
};

/// The names as the tables write them; nothing for another text.
std::optional<CalType> CalTypeFromName(std::string_view name);
std::optional<CharacterLvType> CharacterLvFromName(std::string_view name);
/// The word the views tint a trait by: "low", "mid", "high", or empty for a trait of no grade.
std::string CharacterGradeWord(CharacterLvType type);
std::optional<core::ChildPropertyType> PropertyTypeFromName(std::string_view name);

}  // namespace family
