/*
 * Turns the single row of entertainment settings into prices that grow with use and into the draw
 * that decides a bet. The model reads the columns, Row hands out the shared settings, and the
 * pastime panels pass in their own use counts, as nothing is counted here.
 */
#include "family/mood/entertain_base.h"

#include <cmath>

#include "core/hero/player.h"
#include "family/life.h"
#include "foundation/tables/row_reader.h"

namespace family {

// Base price times the growth factor to the power of the count: with 100 and 1.5, counts 0, 1 and
// 2 cost 100, 150 and 225.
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
    // The hero's bonuses are added as percentage points. A sum of 99 or more wins on every draw,
    // and a negative sum on none.
    return static_cast<double>(betRate) + hero.gamblingRate + hero.adjFere_2005 >= r;
}

EntertainBase EntertainBaseDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    const ReadExcel::RowReader col(parse);
    EntertainBase row;
    row.ID = col.Int("ID");
    row.betN = col.Long("betN");
    row.betP = col.Float("betP");
    row.betRate = col.Float("betRate");
    row.betWinP = col.Double("betWinP");
    row.talkWillN = col.Long("talkWillN");
    row.talkWillP = col.Float("talkWillP");
    row.drinkN = col.Long("drinkN");
    row.drinkP = col.Float("drinkP");
    return row;
}

const EntertainBase& EntertainBaseDBModel::Row() {
    // Static, so the returned reference stays valid after the call. Its zero fields make every
    // price and payout 0.
    static const EntertainBase empty;
    const auto* row = Instance().Get(1);
    return row ? *row : empty;
}

}  // namespace family
