// The bank table: the first row is the head bank (ID 1001), every later row one branch. Money columns
// are in units: build cost and market size in hundred-millions, the yearly fee in ten-thousands.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/tables/abstract_db_model.h"

namespace economy {

enum class BankState : std::int32_t { None = 0, WaitBuild = 1, Building = 2, Builded = 3 };

class BankData : public AbstractEntity {
public:
    static constexpr std::int32_t kHeadBankId = 1001;
    static constexpr double coefficient_B = 1e8;
    static constexpr double coefficient_M = 10000;

    std::string name;
    std::int32_t reputationLimit = 0;
    double buildCost = 0;
    double chargeCost = 0;
    double asset_init = 0;
    double rate_up = 0;
    double rate_seal = 0;
    double rate_changeUp = 0;
    std::string icon_waitBuild;
    std::string icon_builded;

    double BuildMoney() const { return buildCost * coefficient_B; }
    double ManageMoney() const { return chargeCost * coefficient_M; }
    double MarketSize() const { return asset_init * coefficient_B; }
    double SaleMoney() const { return buildCost * coefficient_B * rate_seal / 100; }
};

class BankDataDBModel : public AbstractDBModel<BankDataDBModel, BankData> {
public:
    std::string FileName() const override { return "Bank/BankData.data"; }
    BankData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

}  // namespace economy
