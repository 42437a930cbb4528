// The menu's popup after a level reward was claimed: its words and the picture of what it unlocked.
#pragma once

#include <string>

#include "engine/widgets.h"

namespace idleport {

class HookGetRewardTip : public engine::Panel {
public:
    explicit HookGetRewardTip(engine::Node* parent);

    engine::Label tip_text{this, "tip_text"};
    engine::Image reward_Img{this, "reward_Img"};
    engine::Button btnClose{this, "btnClose"};

    /// Set by the menu's chain when it queues the popup: the reward's type and its picture key.
    std::string type;
    std::string icon_Sprite;

    void Init(const std::string& context);
    void OnClickClose();
};

}  // namespace idleport
