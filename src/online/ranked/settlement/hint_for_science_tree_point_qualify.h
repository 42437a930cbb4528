// The popup of a ranked life's talent points, with the video that triples them (three times a day, in
// any kind of life) and a way out in every case.
#pragma once

#include <string>

#include "engine/widgets.h"

namespace online {

class HintForScienceTreePoint_Qualify : public engine::Panel {
public:
    explicit HintForScienceTreePoint_Qualify(engine::Node* parent);

    engine::Button btnBgBt{this, "btnBgBt"};
    /// The offer: the video button, the offers left, and a button that takes the points as they are.
    engine::Panel objBtns{this, "objBtns"};
    engine::Button objBtn_AD{&objBtns, "objBtn_AD"};
    engine::Label txSurplus{&objBtns, "txSurplus"};
    engine::Button objBtn_Take{&objBtns, "objBtn_Take"};
    engine::Button objBtn_Close{this, "objBtn_Close"};
    engine::Label txTitlePoiont{this, "txTitlePoiont"};
    double curPoint = 0;

    void SetMsg(const std::string& point);
    void WatchAD();
    /// After the tripling video.
    void SetMsgAfterShare();
    void Close();
};

}  // namespace online
