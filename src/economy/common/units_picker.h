// The units picker of the trading panels: a whole-number field and a slider kept in step, from 0 to the
// most units the panel allows, and the close buttons that sit beside them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/widgets.h"

namespace economy {

class GoodsData;

struct UnitsPicker {
    engine::InputField& field;
    engine::Slider& slider;
    engine::Button& close;
    engine::Button& backdropClose;

    /// Makes the panel a modal popup and wires the picker: typed text and slider moves go to
    /// `onEdit` and `onSlide`, both close buttons to `onClose`. `owner` is the panel.
    template <class OnEdit, class OnSlide, class OnClose>
    void Wire(engine::Panel& owner, OnEdit onEdit, OnSlide onSlide, OnClose onClose) {
        Prepare(owner);
        field.onEndEdit.Add(std::move(onEdit), &owner);
        slider.onValueChanged.Add(std::move(onSlide), &owner);
        close.onClick.Add(onClose, &owner);
        backdropClose.onClick.Add(std::move(onClose), &owner);
    }

    /// The picker answers taps again, as it does each time its panel opens.
    void Enable();
    /// The slider runs from 0 to `most`.
    void SetMost(std::int64_t most);
    /// Both controls show `n`, without firing their change actions.
    void Show(std::int64_t n);

private:
    void Prepare(engine::Panel& owner);
};

/// The units typed into the field: no number is 0, and never more than `most`.
std::int64_t TypedUnits(const std::string& text, std::int64_t most);
/// The units at the slider's value, to the nearest, within 0..most.
std::int64_t SlidUnits(float value, std::int64_t most);

/// Buying or selling medicine is remembered for the life's hints.
void NoteGoodsTraded(const GoodsData& goods);

}  // namespace economy
