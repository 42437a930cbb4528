// Warehouse rules of the hero that other features reach: finding a stack by its goods, the scenario
// flags of every stack, and selling. Buying into the warehouse, room and valuation are members of the
// hero (core::Player), defined with these rules in warehouse.cpp.
#pragma once

#include <cstdint>
#include <string>

namespace core {
class Player;
}

namespace economy {

class GoodsData;

/// The hero's warehouse holds at most this much new-trader protection: ages 21 to 29, under 5 million.
inline constexpr int kProtectAgeFrom = 21;
inline constexpr int kProtectAgeTo = 29;
inline constexpr double kProtectAssetsBelow = 5'000'000;

/// Index of the first stack of the goods with that name key, or -1.
int GetIndexByName(const core::Player& hero, const std::string& itemName);
/// Every stack's scenario sale effect may act again.
void OnlyResetPackItemTag(core::Player& hero);
/// Sells `count` units of the stack of `goods` at `sealPrice` each: cash, the profit bonus, the year's
/// first profitable sale, and the house and scenario steps. False when no stack holds the goods.
bool SealItem(core::Player& hero, const GoodsData& goods, std::int64_t count, double sealPrice);
/// The bonus rate on a profitable sale: talent, house 1006 and scenario 2.
double SaleBonusRate(const core::Player& hero);

}  // namespace economy
