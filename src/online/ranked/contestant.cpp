/*
 * Rolls the rivals of a ranked life, ages them and orders the board. ImportCoefficient gives a
 * contestant its rates, retirement age and start assets; RivalYear then moves it on one year,
 * taking its growth from RateBand; SortByAssets turns the assets into places. The draws come from
 * the caller's generator, so their order is part of the result.
 */
#include "online/ranked/contestant.h"

#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "online/ranked/rival_tables.h"

namespace online {

namespace {

/// A whole number drawn from min to max, both included.
int Inclusive(engine::Random& random, int min, int max) { return random.Range(min, max + 1); }

}  // namespace

void ImportCoefficient(Contestant& rival, const QualifyingRivalCharacter& row, engine::Random& random) {
    rival.character = &row;
    rival.rushValue = random.Range(row.rushMin, row.rushMax);
    rival.exRushValue = random.Range(row.exRushMin, row.exRushMax);
    rival.retiredAge = Inclusive(random, row.retiredMin, row.retiredMax);
    // With the default coefficient of 10000, a draw of 12 and a fixed part of 500 give 120500.
    rival.asset = rival.coefficient * Inclusive(random, row.initMoneyMin, row.initMoneyMax) + row.initMoneyCoefficient;
}

// The rates are upper bounds tested in turn, and a percent equal to a bound falls to the next
// band: with 30, 80 and 100, a draw of 30 takes the second.
std::optional<std::pair<float, float>> RateBand(const QualifyingRivalIncomeRate& profile, float percent) {
    if (profile.rate1 > percent) return std::pair{profile.incomeRateMin_rate1, profile.incomeRateMax_rate1};
    if (profile.rate2 > percent) return std::pair{profile.incomeRateMin_rate2, profile.incomeRateMax_rate2};
    if (profile.rate3 > percent) return std::pair{profile.incomeRateMin_rate3, profile.incomeRateMax_rate3};
    return std::nullopt;
}

bool RivalYear(Contestant& rival, double exRushFrom, engine::Random& random) {
    rival.curAge += 1;
    // The year that reaches the retirement age still counts: with 60, the step from 59 to 60 grows
    // the assets, and the next one stops here.
    if (rival.curAge > rival.retiredAge) return false;
    if (!rival.tag_addExRushValue && rival.asset >= exRushFrom) {
        rival.rushValue += rival.exRushValue;
        rival.tag_addExRushValue = true;
    }
    const int a = random.Range(1, 100);
    const auto* profile = rival.character == nullptr                ? nullptr
                          : rival.rushValue > static_cast<float>(a) ? rival.character->rushIncomeData
                                                                    : rival.character->keepIncomeData;
    const float r = static_cast<float>(random.Range(1, 100));
    // Without a profile or a matching band the rate stays 0 and the year passes without growth.
    std::pair<float, float> band{0.0f, 0.0f};
    if (profile) {
        if (const auto found = RateBand(*profile, r)) {
            band = *found;
        } else {
            engine::Log().debug(
                "概率超出界限，请查数据表QualifyingRivalIncomeRate_data的区间概率是否把100覆盖完全，问题ID{}",
                profile->ID);
        }
    }
    const float x = random.Range(band.first, band.second);
    const double before = rival.asset;
    // Whole numbers in signed 64 bits, saturating: assets beyond that range stay at its edge.
    rival.asset = static_cast<double>(engine::RoundToLong(static_cast<double>(1.0f + x) * rival.asset));
    return rival.asset != before;
}

void SortByAssets(std::vector<Contestant*>& board) {
    // Adding to pass, not subtracting from the unsigned size, keeps an empty board from wrapping
    // round.
    for (std::size_t pass = 0; pass + 1 < board.size(); ++pass)
        for (std::size_t i = 0; i + 1 < board.size() - pass; ++i)
            if (board[i]->asset < board[i + 1]->asset) std::swap(board[i], board[i + 1]);
    for (std::size_t i = 0; i < board.size(); ++i) board[i]->rankNum = static_cast<int>(i) + 1;
}

}  // namespace online
