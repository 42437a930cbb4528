/*
 * Works the trade panels by looking up their controls by node name after a lot's or row's button
 * is tapped. LotOf and MarketRowOf pick out what can be pressed; SellUnits and BuyMost then tap
 * it, drag the slider, confirm and close whatever panel is still open.
 */
#include "autoplay/trading.h"

#include <algorithm>

#include "economy/market/goods_shop.h"
#include "economy/warehouse/goods_pack.h"

namespace autoplay {
namespace {

engine::Slider* UnitsSlider(Hands& hands) {
    return dynamic_cast<engine::Slider*>(FindTappable(hands.Runtime(), "slider_UI"));
}

}  // namespace

economy::GoodsItem_PackRow* LotOf(engine::Runtime& runtime, engine::Node& node) {
    auto* lot = dynamic_cast<economy::GoodsItem_PackRow*>(node.Parent());
    return lot && node.Name() == "btn" && runtime.CanTap(node) ? lot : nullptr;
}

economy::GoodsItem_Shop* MarketRowOf(engine::Runtime& runtime, engine::Node& node) {
    auto* row = dynamic_cast<economy::GoodsItem_Shop*>(node.Parent());
    // A row without data is turned down even when its button can be tapped.
    return row && node.Name() == "btn" && runtime.CanTap(node) && row->data ? row : nullptr;
}

bool SellUnits(Hands& hands, economy::GoodsItem_PackRow& lot, std::int64_t units) {
    if (!hands.Tap(lot.btn)) return false;
    // With a slider maximum of 40, a wish for 100 units becomes 40 and one for 15 stays 15. When
    // no slider is found, the sell button is still tapped.
    if (auto* slider = UnitsSlider(hands))
        hands.Drag(*slider, units < 0 ? slider->Max() : std::min(slider->Max(), static_cast<float>(units)));
    if (auto* sell = FindTappable(hands.Runtime(), "sell_Btn")) hands.Tap(*sell);
    CloseTrading(hands);
    return true;
}

bool BuyMost(Hands& hands, economy::GoodsItem_Shop& row) {
    if (!hands.Tap(row.btn)) return false;
    if (auto* slider = UnitsSlider(hands)) hands.Drag(*slider, slider->Max());
    if (auto* buy = FindTappable(hands.Runtime(), "buy_Btn")) hands.Tap(*buy);
    CloseTrading(hands);
    return true;
}

void CloseTrading(Hands& hands) {
    for (auto name : {"close_Btn", "btnClose"})
        if (auto* node = FindTappable(hands.Runtime(), name)) hands.Tap(*node);
}

}  // namespace autoplay
