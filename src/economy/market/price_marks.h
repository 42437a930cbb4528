// The three price-state marks that market rows and warehouse stacks show.
#pragma once

#include <array>
#include <string>

namespace economy {

enum class PriceMark { High = 0, Low = 1, DoubledHigh = 2 };

inline const std::array<std::string, 3> kPriceMarkSprites{"goods/mark_high", "goods/mark_low", "goods/mark_double"};

inline const std::string& PriceMarkSprite(PriceMark mark) { return kPriceMarkSprites[static_cast<int>(mark)]; }

}  // namespace economy
