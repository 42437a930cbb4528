// The entertainment table: row 1 gives the base prices and growth factors of drinking, talking and the
// cockfight bet, the bet's win chance and its payout.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/tables/abstract_db_model.h"

namespace family {

class EntertainBase : public AbstractEntity {
public:
    std::int64_t betN = 0;
    float betP = 0;
    float betRate = 0;
    double betWinP = 0;
    std::int64_t talkWillN = 0;
    float talkWillP = 0;
    std::int64_t drinkN = 0;
    float drinkP = 0;

    double CalcuteDrinkCost(int count) const;
    double CalcuteTalkCost(int count) const;
    double CalcuteBetCost(int count) const;
    double CalcuteBetWin(double cost) const { return betWinP * cost; }
    /// One draw of the bet: won when the chance with its bonuses reaches a whole number in [0, 100).
    bool CalcuteWhetherWin() const;
};

class EntertainBaseDBModel : public AbstractDBModel<EntertainBaseDBModel, EntertainBase> {
public:
    std::string FileName() const override { return "Entertain/EntertainBase.data"; }
    EntertainBase MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    /// Row 1, or an empty row when the table lacks it.
    static const EntertainBase& Row();
};

}  // namespace family
