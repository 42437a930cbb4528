// The idle port's five level tables: the port level thresholds, the prices and values of the three
// ship upgrades, and the harbour upgrade. Each holds one row per level, with ID = level = list position
// + 1; costs and harbour values are looked up by ID, the ship load by list position.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/tables/abstract_db_model.h"

namespace idleport {

class HookLevel : public AbstractEntity {
public:
    std::int32_t level = 0;  ///< loaded, read by no rule
    /// Income to gather at this port level to reach the next.
    double lvMoney = 0;
};

class HookLevelDBModel : public AbstractDBModel<HookLevelDBModel, HookLevel> {
public:
    std::string FileName() const override { return "Hook/HookLevel.data"; }
    HookLevel MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

class HookCountLevel : public AbstractEntity {
public:
    std::int32_t level = 0;  ///< loaded, read by no rule
    double countValue = 0;   ///< loaded, read by no rule: the ship count is the level itself
    double costMoney = 0;    ///< port money for the step to the next level
};

class HookCountLevelDBModel : public AbstractDBModel<HookCountLevelDBModel, HookCountLevel> {
public:
    std::string FileName() const override { return "Hook/HookCountLevel.data"; }
    HookCountLevel MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

class HookLoadLevel : public AbstractEntity {
public:
    std::int32_t level = 0;  ///< loaded, read by no rule
    float loadValue = 0;     ///< what each ship carries at this level
    double costMoney = 0;
};

class HookLoadLevelDBModel : public AbstractDBModel<HookLoadLevelDBModel, HookLoadLevel> {
public:
    std::string FileName() const override { return "Hook/HookLoadLevel.data"; }
    HookLoadLevel MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

/// The speed itself follows from the level by formula; the table holds only the prices.
class HookSpeedLevel : public AbstractEntity {
public:
    std::int32_t level = 0;  ///< loaded, read by no rule
    double costMoney = 0;
};

class HookSpeedLevelDBModel : public AbstractDBModel<HookSpeedLevelDBModel, HookSpeedLevel> {
public:
    std::string FileName() const override { return "Hook/HookSpeedLevel.data"; }
    HookSpeedLevel MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

class HookPortLevel : public AbstractEntity {
public:
    std::int32_t level = 0;  ///< loaded, read by no rule
    /// Talent points for the step to the next harbour level.
    double costPoint = 0;
    /// Income at this harbour level in percent; 100 is no bonus.
    float extraAdd = 0;
    /// Extra harbours open at this level, besides the three that always are.
    std::int32_t awardPortCount = 0;
};

class HookPortLevelDBModel : public AbstractDBModel<HookPortLevelDBModel, HookPortLevel> {
public:
    std::string FileName() const override { return "Hook/HookPortLevel.data"; }
    HookPortLevel MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

}  // namespace idleport
