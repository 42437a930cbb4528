/*
 * Keeps a typed number and a slider on the same count of units, with conversions that hold either
 * input within 0 and the panel's maximum.
 */
#include "economy/common/units_picker.h"

#include <algorithm>

#include "core/run/game_data_controller.h"
#include "economy/common/typed_amount.h"
#include "economy/market/goods_data.h"
#include "engine/numbers.h"

namespace economy {

namespace {
constexpr std::int32_t kGoodsMedicine = 1005;
}  // namespace

void UnitsPicker::Prepare(engine::Panel& owner) {
    owner.SetLayer(engine::layer::kPopup);
    owner.SetModal(true);
    field.SetContent(engine::InputField::Content::IntegerNumber);
    slider.SetWholeNumbers(true);
}

void UnitsPicker::Enable() {
    for (engine::Node* control : {static_cast<engine::Node*>(&field), static_cast<engine::Node*>(&slider),
                                  static_cast<engine::Node*>(&close), static_cast<engine::Node*>(&backdropClose)})
        control->SetInteractable(true);
}

void UnitsPicker::SetMost(std::int64_t most) { slider.SetRange(0, static_cast<float>(most)); }

void UnitsPicker::Show(std::int64_t n) {
    // Both setters skip notification; otherwise showing a value would count as an edit and call
    // the handlers that led here.
    slider.SetValueWithoutNotify(static_cast<float>(n));
    field.SetTextWithoutNotify(std::to_string(n));
}

std::int64_t TypedUnits(const std::string& text, std::int64_t most) {
    return ReadTypedAmount(text.empty() ? "0" : text, most);
}

std::int64_t SlidUnits(float value, std::int64_t most) {
    // The clamp also catches float rounding at the slider's end: a maximum of 16,777,219 becomes
    // 16,777,220 as a float and is brought back here. `most` must not be negative, since
    // std::clamp needs ordered bounds.
    return std::clamp<std::int64_t>(engine::RoundToLong(value), 0, most);
}

void NoteGoodsTraded(const GoodsData& goods) {
    if (goods.ID == kGoodsMedicine) core::GameDataController::Instance().tag_hasOperateGood1005 = true;
}

}  // namespace economy
