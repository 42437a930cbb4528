// The panels of the start: the consent dialog, the agreement text and the minors' notice. The consent
// dialog and the notice block every tap beneath them.
#pragma once

#include <functional>
#include <string>

#include "engine/widgets.h"
#include "services/compliance/anti_msg.h"
#include "services/compliance/vantrel_config.h"

namespace services::Vantrel {

class VantrelManager;

/// The privacy consent: it stays until the player agrees; refusing shows a notice, and refusing once
/// more than `rejectMaxCount` quits.
class PrivacyPanel : public engine::Panel {
public:
    PrivacyPanel(engine::Node* parent, VantrelManager& manager);

    void BlindAgreeEvent(std::function<void()> event) { agreeEvent = std::move(event); }
    void RejectEvent();
    void AgreeEvent();
    /// A tapped link: the two agreement texts open; anything else does nothing.
    void RegexClick(const std::string& link);

    engine::Label txTitle{this, "txTitle"};
    engine::Label regexHypertext{this, "regexHypertext"};
    engine::Button reject_Btn{this, "reject_Btn"};
    engine::Button agree_Btn{this, "agree_Btn"};
    Anti_Msg antiMsg{this, "antiMsg"};

    std::function<void()> agreeEvent;
    int rejectCount = 0;
    int rejectMaxCount = 1;

private:
    VantrelManager& m_manager;
};

/// One of the two agreement texts, scrolled back to its top when the other one was shown last.
class XieyiPanel : public engine::Panel {
public:
    explicit XieyiPanel(engine::Node* parent);

    void ShowXieyi(XieyiType type);
    void ClosePanel() { SetActive(false); }

    engine::Label title{this, "title"};
    /// The scrolled content; its view scrolls to the top whenever `scrollReset` changes.
    engine::Panel contentRectTransform{this, "contentRectTransform"};
    engine::Label content{&contentRectTransform, "content"};
    engine::Button btnClose{this, "btnClose"};
    XieyiType lastType = XieyiType::None;
};

/// The notice for a minor outside the permitted hour: its only button quits.
class MinorMsgPanel : public engine::Panel {
public:
    explicit MinorMsgPanel(engine::Node* parent);

    void ShowMsg();
    void EventAction();

    engine::Label txTitle{this, "txTitle"};
    engine::Label txContent{this, "txContent"};
    engine::Button ok_Button{this, "ok_Button", false};
};

}  // namespace services::Vantrel
