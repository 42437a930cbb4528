// The small popup that shows the results of mood events, among them the mood-avoid reward.
#pragma once

#include <string>

#include "engine/widgets.h"

namespace services {

class ModADResultTip : public engine::Panel {
public:
    explicit ModADResultTip(engine::Node* parent);

    void Show(const std::string& hint);
    void OnClickClose();

    engine::Label m_hint{this, "m_hint"};
    engine::Button btnClose{this, "btnOk"};
};

}  // namespace services
