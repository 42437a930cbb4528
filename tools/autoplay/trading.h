// The careful player's hands at the market and the warehouse: selling units of a warehouse lot and
// buying units of a market row through their panels, as a player drags the slider and confirms.
#pragma once

#include <cstdint>

#include "autoplay/screen.h"

namespace economy {
class GoodsItem_PackRow;
class GoodsItem_Shop;
}  // namespace economy

namespace autoplay {

/// The warehouse lot or market row whose button a player could press now, or null.
economy::GoodsItem_PackRow* LotOf(engine::Runtime& runtime, engine::Node& node);
economy::GoodsItem_Shop* MarketRowOf(engine::Runtime& runtime, engine::Node& node);

/// Sells `units` of the lot (all that the panel allows when negative); false when its panel did not open.
bool SellUnits(Hands& hands, economy::GoodsItem_PackRow& lot, std::int64_t units = -1);
/// Buys as many units of the row as the panel allows (the cash and the room); false when it did not open.
bool BuyMost(Hands& hands, economy::GoodsItem_Shop& row);
/// Closes the trading panels that are still open.
void CloseTrading(Hands& hands);

}  // namespace autoplay
