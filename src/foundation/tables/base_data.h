// A table of named numbers that no rule reads; it is shipped and can be loaded like any other.
#pragma once

#include <cstdint>

#include "foundation/tables/abstract_db_model.h"

// Each field's type goes with the conversion that MakeEntity uses for it, so change both together.
// Widening a field to 64 bits while still reading it with ToInt would keep giving 0 for values
// above 2,147,483,647. The initial zeros equal what a missing cell gives.
class BaseData : public AbstractEntity {
public:
    std::int64_t gamblingN = 0;
    float gamblingP = 0;
    float gamblingRate = 0;
    double gamblingWinP = 0;
    float nullFereOriginalWeight = 0;
    std::int64_t appointN = 0;
    float appointP = 0;
    std::int64_t rewardForWatchMovie = 0;
    std::int32_t sealShopItemAddReputation = 0;
    std::int32_t hasIndustryAddReputation = 0;
    std::int64_t scienceTreeReputation = 0;
    std::int32_t classmatesReunionReward = 0;
    float classmatesParamForTotalMoney_A = 0, classmatesParamForTotalMoney_B = 0, classmatesParamForTotalMoney_C = 0,
          classmatesParamForTotalMoney_D = 0, classmatesParamForTotalMoney_E = 0;
    float classmatesParamForReputation_A = 0, classmatesParamForReputation_B = 0, classmatesParamForReputation_C = 0,
          classmatesParamForReputation_D = 0, classmatesParamForReputation_E = 0;
    float classmatesParamForHealth_A = 0, classmatesParamForHealth_B = 0, classmatesParamForHealth_C = 0,
          classmatesParamForHealth_D = 0, classmatesParamForHealth_E = 0;
    std::int32_t heirloom_rollCopper = 0;
    std::int32_t heirloom_rollSilver = 0;
    std::int32_t heirloom_rollGold = 0;
    float heirloom_treasureTimeRate = 0;
    float heirloom_goodLuckResurgence = 0;
    std::int64_t FTradeCompetitionCoefficient = 0;
    float heirloom_treasureIdleAboutRate = 0;
    float heirloom_treasureRagingStormRate = 0;
};

// Passes itself to its base as a template argument, so the base knows the concrete model at
// compile time.
class BaseDataDBModel : public AbstractDBModel<BaseDataDBModel, BaseData> {
public:
    // The name lacks the "AutoCreate/" folder that RecordTables::FilePath puts before it.
    std::string FileName() const override { return "BaseData.data"; }
    // Reads only the current row, so it yields one record for each call.
    BaseData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};
