// The asset badge: seven grades of the hero's total assets against six thresholds. Crossing grades 1 to
// 3 for the first time in a life brings a one-time message whose icon flies to the badge; every grade
// from 1 also opens the matching grades of the poetry quiz. The grading itself is a member of the life's
// hub (core::GameCtrl::UpdateUI_AssetLv), defined in asset_level.cpp.
#pragma once

#include <array>

#include "core/messages/hint_event.h"
#include "engine/clip.h"
#include "engine/widgets.h"

namespace economy {

/// Grades 1 to this bring a one-time message.
inline constexpr int kAssetLevelsWithMessage = 3;

/// The grade of a total: 0 below the first threshold, 6 from the last.
int AssetLevel(double totalAssets, const std::array<double, 6>& thresholds);

/// The level-up popup of the badge.
class AssetLvHint : public engine::Panel {
public:
    explicit AssetLvHint(engine::Node* parent);

    engine::Panel objBgBt{this, "objBgBt"};
    engine::Panel objBg{this, "objBg"};
    engine::Image icon{this, "icon"};
    engine::Label txContent{this, "txContent"};
    engine::Button btnHide{this, "btnHide"};
    engine::Animator ani{this, "ani"};

    void Init(const core::HintEvent& e);
    void Close();
    /// The fly-away clip has landed.
    void HideIcon();
};

}  // namespace economy
