// The popup of a scenario's talent points, with a video that adds twice the reward again.
#pragma once

#include <string>

#include "engine/widgets.h"

namespace events {

class HintForScienceTreePoint_Drama : public engine::Panel {
public:
    explicit HintForScienceTreePoint_Drama(engine::Node* parent);

    /// The background closes the popup only after the video.
    engine::Button btnBgBt{this, "btnBgBt"};
    engine::Panel objBtns{this, "objBtns"};
    engine::Label txTitlePoiont{this, "txTitlePoiont"};
    engine::Button objBtn_AD{&objBtns, "objBtn_AD"};
    engine::Label txSurplus{&objBtn_AD, "txSurplus"};
    engine::Button objBtn_Close{this, "objBtn_Close"};
    double curPoint = 0;
    std::string recordPoint;

    void SetMsg(const std::string& points);
    void WatchAD();
    /// The video's reward has been paid: three times the reward is shown.
    void SetMsgAfterShare();
    void Close();
};

}  // namespace events
