// The two tables of the seven rivals of a ranked life: one row per small level describing how they start,
// rush and retire, and the income profiles they draw their yearly rates from.
#pragma once

#include <string>

#include "foundation/save/save_enums.h"
#include "foundation/tables/abstract_db_model.h"

namespace online {

class QualifyingRivalIncomeRate : public AbstractEntity {
public:
    /// Cumulative percents of the three bands (the last is 100) and each band's yearly rate range.
    float rate1 = 0, incomeRateMin_rate1 = 0, incomeRateMax_rate1 = 0;
    float rate2 = 0, incomeRateMin_rate2 = 0, incomeRateMax_rate2 = 0;
    float rate3 = 0, incomeRateMin_rate3 = 0, incomeRateMax_rate3 = 0;
};

class QualifyingRivalCharacter : public AbstractEntity {
public:
    std::string name;
    std::string enumName_bigLv, enumName_smallLv;
    /// Base money of every rival, and the hero's cash in a ranked life.
    double initMoneyCoefficient = 0;
    /// Bounds of the drawn part of a rival's start, in units of QualifyPerson::coefficient.
    int initMoneyMin = 0, initMoneyMax = 0;
    /// Percent chance of using the rush profile, and the extra rush added once at large assets.
    float rushMin = 0, rushMax = 0;
    float exRushMin = 0, exRushMax = 0;
    int rushIncomeID = 0, keepIncomeID = 0;
    int retiredMin = 0, retiredMax = 0;

    // Filled at load.
    Qualifying_BigLevel bigLv = Qualifying_BigLevel::None;
    Qualifying_SmallLevel smallLv = Qualifying_SmallLevel::None;
    const QualifyingRivalIncomeRate* rushIncomeData = nullptr;
    const QualifyingRivalIncomeRate* keepIncomeData = nullptr;
};

class QualifyingRivalIncomeRateDBModel
    : public AbstractDBModel<QualifyingRivalIncomeRateDBModel, QualifyingRivalIncomeRate> {
public:
    std::string FileName() const override { return "Qualify/QualifyingRivalIncomeRate.data"; }
    QualifyingRivalIncomeRate MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

class QualifyingRivalCharacterDBModel
    : public AbstractDBModel<QualifyingRivalCharacterDBModel, QualifyingRivalCharacter> {
public:
    std::string FileName() const override { return "Qualify/QualifyingRivalCharacter.data"; }
    QualifyingRivalCharacter MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    /// Parses the level names and links each row to its two income profiles (no row: no link).
    void Init();
    std::vector<QualifyingRivalCharacter>& Rows() { return m_lst; }
};

}  // namespace online
