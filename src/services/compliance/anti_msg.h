// A one-line message on a compliance panel, which hides itself three seconds after it was shown.
#pragma once

#include <string>

#include "engine/widgets.h"

namespace services::Vantrel {

/// Hides its node a while after the node was shown.
struct AutoHide {
    float autoHideTime = 3;
    float recordTime = 0;
};

class Anti_Msg : public engine::Panel {
public:
    Anti_Msg(engine::Node* parent, std::string name);

    void ShowMsg(const std::string& text);
    void HideMsg();

    engine::Label msgContent{this, "msgContent"};
    AutoHide autoHide;

    void OnShown() override { autoHide.recordTime = 0; }
    void OnUpdate(double deltaTime) override;
};

}  // namespace services::Vantrel
