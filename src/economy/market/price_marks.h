// The three price-state marks that market rows and warehouse stacks show.
#pragma once

#include <array>
#include <string>

namespace economy {

enum class PriceMark { High = 0, Low = 1, DoubledHigh = 2 };

inline const std::array<std::string, 3> kPriceMarkSprites{"marks/price_high", "marks/price_low",
                                                          "marks/price_high_doubled"};

inline const std::string& PriceMarkSprite(PriceMark mark) { return kPriceMarkSprites[static_cast<int>(mark)]; }

}  // namespace economy
