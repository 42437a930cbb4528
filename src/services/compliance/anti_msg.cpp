#include "services/compliance/anti_msg.h"

namespace services::Vantrel {

Anti_Msg::Anti_Msg(engine::Node* parent, std::string name) : engine::Panel(parent, std::move(name), false) {
    WantUpdates();
}

void Anti_Msg::ShowMsg(const std::string& text) {
    msgContent.SetText(text);
    // A new message gets its full time, also when the line was still showing an earlier one.
    autoHide.recordTime = 0;
    SetActive(true);
}

void Anti_Msg::HideMsg() { SetActive(false); }

void Anti_Msg::OnUpdate(double deltaTime) {
    autoHide.recordTime += static_cast<float>(deltaTime);
    if (autoHide.recordTime >= autoHide.autoHideTime) SetActive(false);
}

}  // namespace services::Vantrel
