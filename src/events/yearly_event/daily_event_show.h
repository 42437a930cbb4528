// The yearly event panel: the story with its two answers, then, for an answer that leads to a drawn
// result, the result page. The message chain makes it visible; it hides itself.
#pragma once

#include "engine/widgets.h"
#include "events/yearly_event/daily_event_data.h"

namespace events {

class DailyEventCtrl;

class DailyEventShow : public engine::Panel {
public:
    DailyEventShow(engine::Node* parent, DailyEventCtrl& ctrl);

    DailyEventCtrl& dailyEventCtrl;
    DailyEventData* curData = nullptr;
    engine::Image imgVignette{this, "imgVignette"};

    engine::Panel objChoose{this, "objChoose"};
    engine::Label txContent_event{&objChoose, "txContent_event"};
    engine::Button btnYes{&objChoose, "btnYes"};
    engine::Label txContent_yes{&btnYes, "txContent_yes"};
    engine::Label txContent_yesPropertyBt{&objChoose, "txContent_yesPropertyBt"};
    engine::Label txContent_yesPropertySf{&objChoose, "txContent_yesPropertySf"};
    engine::Button btnNo{&objChoose, "btnNo"};
    engine::Label txContent_no{&btnNo, "txContent_no"};
    engine::Label txContent_noPropertyBt{&objChoose, "txContent_noPropertyBt"};
    engine::Label txContent_noPropertySf{&objChoose, "txContent_noPropertySf"};

    engine::Panel objResult{this, "objResult", false};
    engine::Label txContent_resultTitlte{&objResult, "txContent_resultTitlte"};
    engine::Label txContent_resltRate{&objResult, "txContent_resltRate"};
    engine::Label txContent_result{&objResult, "txContent_result"};
    engine::Label txContent_resultProperty{&objResult, "txContent_resultProperty"};
    /// The close control, on the result page, which nothing else closes.
    engine::Button btnClose{&objResult, "btnClose"};

    /// Puts an event on the panel and takes it out of its pool (content only; the chain shows it).
    void Init(DailyEventData& event);
    void Yes() { Answer(true); }
    void No() { Answer(false); }
    void Close();

    /// Draws and applies the result of an answer, and fills the result page.
    void GetResult(bool yes);
    void ActWeightChange(DailyEventDataWeiChangeType type);
    void AddDramaS2Hint();
    void CheckFere2006Appear();

private:
    void Answer(bool yes);
    void FillAnswer(bool yes);
    /// Applies an answer; false when refused for want of cash (the refusal itself is done here).
    bool ActDefault_Choose(const DailyEventChooseAndResultBase& record);
    void ActDefault_Result(const DailyEventChooseAndResultBase& record);
    /// An owed banquet event comes next, when one is owed.
    void AskOwedEvent();
};

}  // namespace events
