// The heirloom tables: one row per kind of heirloom, and the rows that give each box's odds of a quality.
// An owned heirloom is an instance of a row; several instances of one row may be owned at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/save/save_enums.h"
#include "foundation/tables/abstract_db_model.h"

namespace progression {

/// The quality named by exactly "N", "R", "SR" or "SSR"; None for any other text.
HeirloomQuality ParseQuality(std::string_view name);
/// The name of a quality, "" for None and ALL.
std::string_view QualityName(HeirloomQuality quality);

class HeirloomData : public AbstractEntity {
public:
    std::string name;
    bool tag_factUse = false;
    std::string qualityName;
    float weight = 0;
    std::string iconName;
    std::int32_t skillID_self = 0;
    bool tag_imdSkill = false;
    bool tag_actIndependently = false;
    std::string skillDescribe;
    std::int32_t starLimit = 0;
    std::int32_t skillParamsCount = 0;
    std::string skillParams;
    bool tag_quailfyReward = false;

    // Run-time fields.
    HeirloomQuality quality = HeirloomQuality::None;
    /// Where the row starts in its pool: the sum of the weights of the rows before it.
    float rollRate = 0;

    HeirloomData Clone() const { return *this; }
    std::string GetName() const;
    std::string GetSkillDescribe() const;
};

class HeirloomBoxTriggerData : public AbstractEntity {
public:
    std::string qualityName;
    float weight = 0;
    std::string remark;
    HeirloomQuality quality = HeirloomQuality::None;
    float rollRate = 0;
};

class HeirloomDataDBModel : public AbstractDBModel<HeirloomDataDBModel, HeirloomData> {
public:
    std::string FileName() const override { return "Heirloom/HeirloomData.data"; }
    HeirloomData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    /// Once the loader has read the table (after the box rows): the used rows, the four pools, the owned
    /// heirlooms of the save and the equipped list go into the registry.
    void Init();
};

class HeirloomBoxTriggerDataDBModel : public AbstractDBModel<HeirloomBoxTriggerDataDBModel, HeirloomBoxTriggerData> {
public:
    std::string FileName() const override { return "Heirloom/HeirloomBoxTriggerData.data"; }
    HeirloomBoxTriggerData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    /// Files the silver rows (1001 to 1999) and gold rows (2001 to 2999) with the registry.
    void Init();
};

}  // namespace progression
