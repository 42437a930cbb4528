// The room panel: more warehouse room, bought up to the next full hundred at a unit price that doubles
// with every hundred held, or twenty units for a rewarded video.
#pragma once

#include <cstdint>

#include "engine/widgets.h"

namespace economy {

class BuyPackRoom : public engine::Panel {
public:
    explicit BuyPackRoom(engine::Node* parent);

    static constexpr double kBasePrice = 10000;
    static constexpr std::int64_t kHundred = 100;
    static constexpr std::int64_t kVideoRoom = 20;

    double perPackPrice = kBasePrice;
    /// The most units that can be bought now.
    std::int64_t m_count = kHundred;
    /// The capacity modulo a hundred: where the slider starts.
    std::int64_t c_count = 0;

    engine::InputField m_Input_UI{this, "m_Input_UI"};
    engine::Slider slider_UI{this, "slider_UI"};
    engine::Label m_Hint_UI{this, "m_Hint_UI"};
    engine::Button buy_Btn{this, "buy_Btn"};
    engine::Button ad_Button{this, "ad_Button"};
    engine::Label txLeftADTime{&ad_Button, "txLeftADTime"};
    engine::Button close_Btn{this, "close_Btn"};

    void Init() {}
    /// Opens the panel for the current capacity.
    void Show();
    void UpdateADState();
    void OnEndEdit(const std::string& text);
    void sliderValueChangeEvent(float value);
    void OnClickBuy();
    void OnClickAD();
    void OnClickClose();

    /// The unit price at a capacity: 5,000 below 100, then 10,000 doubling each hundred.
    static double UnitPrice(std::int64_t capacity);
    /// The slider's end at a capacity: one short of 10,000 within the last hundred below it.
    static std::int64_t SliderMax(std::int64_t capacity);

private:
    void ShowCost(double units);
};

}  // namespace economy
