// Keeps a world-space effect drawn just above the industry panel while it lies inside the panel's
// visible band, between two markers, and hides it behind the panel otherwise. The game hands in the
// panel's canvas; without one the component stays idle.
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"

class AutoAdtRender : public engine::Node {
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
};
