// The popup of a special mood event: the mood is very high (event 2001) or very low (event 1001). It moves
// the mood to its extreme, shows the gauge, and lets the player accept the consequence or, after the
// first life, watch a video to avoid it.
#pragma once

#include <functional>

#include "core/messages/hint_event.h"
#include "engine/widgets.h"

namespace core {

class ModEventTip : public engine::Panel {
public:
    explicit ModEventTip(engine::Node* parent);

    void Init(HintEvent event);
    void OnClickOK();
    void OnClickAd();
    /// The video paid its reward: the consequence is avoided.
    void ModAdReward();

    static constexpr int kHighMoodEvent = 2001;
    static constexpr int kLowMoodEvent = 1001;

    engine::Label tip_Text{this, "tip_Text"};
    engine::Slider sdMood_red{this, "sdMood_red"};
    engine::Slider sdMood_blue{this, "sdMood_blue"};
    engine::Button btnOk{this, "btnOk"};
    engine::Button ad_Obj{this, "ad_Obj"};
    /// The event's consequence, set when the event is queued.
    std::function<void()> doEvent;
    HintEvent curEvent;

private:
    int EventId() const;
    void ShowGauge();
};

}  // namespace core
