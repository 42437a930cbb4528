// Lowers an element by 32 units on screens taller than twice their width, where it would sit under
// the notch. The window tells the screen's size; a screen of exactly 2 : 1 is not adapted.
#pragma once

#include <string>

#include "engine/node.h"
#include "foundation/widgets/node_geometry.h"

class AdaptDevice : public engine::Node {
public:
    using engine::Node::Node;

    /// The screen's size in pixels, which the window tells each frame; the game starts at the design size.
    static void SetScreen(double width, double height);
    /// Whether the last element that started found a tall screen.
    static bool isNeedAdapt();

    static constexpr double kTallRatio = 2.0;
    static constexpr double kShift = 32;

    void OnStart() override;
    void Adapt();

    NodeGeometry::Vec3 cur_position{0, 0, 0};
};
