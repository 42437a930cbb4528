#include "family/mood/entertain_base.h"

#include <cmath>

#include "core/hero/player.h"
#include "family/life.h"

namespace family {

double EntertainBase::CalcuteDrinkCost(int count) const {
    return static_cast<double>(drinkN) * std::pow(static_cast<double>(drinkP), count);
}
double EntertainBase::CalcuteTalkCost(int count) const {
    return static_cast<double>(talkWillN) * std::pow(static_cast<double>(talkWillP), count);
}
double EntertainBase::CalcuteBetCost(int count) const {
    return static_cast<double>(betN) * std::pow(static_cast<double>(betP), count);
}

bool EntertainBase::CalcuteWhetherWin() const {
    const auto& hero = life::Hero();
    const int r = life::Draw(0, 100);
    return static_cast<double>(betRate) + hero.gamblingRate + hero.adjFere_2005 >= r;
}

EntertainBase EntertainBaseDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    using namespace Util;
    EntertainBase row;
    row.ID = ToInt(parse.GetFieldValue("ID"));
    row.betN = ToLong(parse.GetFieldValue("betN"));
    row.betP = ToFloat(parse.GetFieldValue("betP"));
    row.betRate = ToFloat(parse.GetFieldValue("betRate"));
    row.betWinP = ToDouble(parse.GetFieldValue("betWinP"));
    row.talkWillN = ToLong(parse.GetFieldValue("talkWillN"));
    row.talkWillP = ToFloat(parse.GetFieldValue("talkWillP"));
    row.drinkN = ToLong(parse.GetFieldValue("drinkN"));
    row.drinkP = ToFloat(parse.GetFieldValue("drinkP"));
    return row;
}

const EntertainBase& EntertainBaseDBModel::Row() {
    static const EntertainBase empty;
    const auto* row = Instance().Get(1);
    return row ? *row : empty;
}

}  // namespace family
