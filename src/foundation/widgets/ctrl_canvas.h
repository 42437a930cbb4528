// Lifts a canvas (and the canvases that go with it) to another sorting layer and order, and puts it
// back where it was when it was created. The entertainment panel lifts itself two orders this way.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

class CtrlCanvas {
public:
    /// Records the canvas's layer and order, unless `isInit` says the scene gave them already.
    explicit CtrlCanvas(engine::Node& canvas, bool isInit = false);

    void ChangeCanvas(const std::string& layerName, int orderLayer);
    /// Back to the recorded layer and order.
    void Recover();

    std::vector<engine::Ref<engine::Node>> targetCanvas_list;
    /// Whether the listed canvases follow, at the order plus offOrder.
    bool coincide = true;
    int offOrder = 0;
    engine::Ref<engine::Node> m_Canvas;
    bool isInit = false;
    std::string rev_LayerName = "Default";
    int rev_Order = 0;
};
