// A guide and a message chain never hold each other. A guide dims the screen and lets only what it
// points at take taps; a chain's box is modal and lets nothing under it take taps. When a box opens
// while a guide dims the screen, each would wait for the other. So the boxes of a chain that are open
// while a guide dims stand above the dimming: the message is read and closed by taps, and the guide
// goes on after it.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/object.h"

namespace engine {
class Runtime;
}

/// Whether a guide dims the screen now: a shown modal node of the guide's layer.
bool GuideDims(const engine::Runtime& runtime);

/// Watches the boxes of one chain, made with its scene.
class ChainAboveGuide : public engine::Node {
public:
    /// The chain's boxes and the popups it opens; those that do not exist are left out.
    ChainAboveGuide(engine::Node* parent, const std::vector<engine::Node*>& boxes);
    ~ChainAboveGuide() override;

    void OnUpdate(double deltaTime) override;

private:
    std::vector<engine::Ref<engine::Node>> m_boxes;
    std::vector<engine::Ref<engine::Node>> m_lifted;
};
