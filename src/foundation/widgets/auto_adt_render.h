// Keeps a world-space effect drawn just above the industry panel while it lies inside the panel's
// visible band, between two markers, and hides it behind the panel otherwise. The game hands in the
// panel's canvas; without one the component stays idle.
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/view_input.h"

class AutoAdtRender : public engine::Node, public engine::ViewInput {
public:
    AutoAdtRender(engine::Node* parent, std::string name, bool active = true);

    /// The industry panel's canvas, asked once when the component starts.
    std::function<engine::Node*()> industryCanvas;
    engine::Ref<engine::Node> t_render;
    int offOrder = 1;
    bool isInit = false;
    engine::Ref<engine::Node> pos_top;
    engine::Ref<engine::Node> pos_bom;

    void OnStart() override;
    void OnUpdate(double deltaTime) override;
    /// The view measured where the effect stands on the screen, and where the two markers stand: y,
    /// then the top's and the bottom's y.
    void OnMeasured(const std::vector<double>& ys) override;
};
