// The popup that tells the talent points won at the end of a life, with the offer of a video that adds
// twice the points again, a few times a day.
#pragma once

#include <string>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "foundation/language/replace.h"

namespace core {

class HintForScienceTreePoint : public engine::Panel {
public:
    explicit HintForScienceTreePoint(engine::Node* parent);

    void SetMsg(const std::string& points);
    void WatchAD();
    /// The doubling video has paid: only the close button is left.
    void SetMsgAfterShare();
    void ShareForDoubleSciencePoint() { SetActive(false); }
    void ShareWithoutReward() { SetActive(false); }
    void Close();

    TextReplace tx_ui_pointsWon{this, "tx_ui_pointsWon"};
    engine::Label txTitlePoiont{this, "txTitlePoiont"};
    /// The popup's background, pressable only after the video.
    engine::Button btnBgBt{this, "btnBgBt"};
    engine::Panel objBtns{this, "objBtns"};
    engine::Button objBtn_GetAtOnce{&objBtns, "objBtn_GetAtOnce"};
    engine::Button objBtn_AD{&objBtns, "objBtn_AD"};
    engine::Label txSurplus{&objBtn_AD, "txSurplus"};
    engine::Button objBtn_Close{this, "objBtn_Close"};
    double curPoint = 0;
    /// The shown points count up to the award over this time.
    static constexpr float kCountSeconds = 1.0F;

private:
    /// Counts the shown points from `from` up to `to`; a sum that is not whole shows at once.
    void CountPoints(double from, double to);

    engine::Scheduler::Id m_count = 0;
};

}  // namespace core
