/*
 * Casts a node to ViewInput and runs its handler through the runtime's Guard with the node's path;
 * a true result means the input was passed on, not that the handler acted on it.
 */
#include "engine/view_input.h"

#include "engine/node.h"
#include "engine/runtime.h"

namespace engine {

bool Gesture(Runtime& runtime, Node& node, const std::string& phase, double coordinate) {
    auto* input = dynamic_cast<ViewInput*>(&node);
    if (!input || !runtime.CanTap(node)) return false;
    runtime.Guard(node.Path(), [input, &phase, coordinate] { input->OnGesture(phase, coordinate); });
    return true;
}

bool Measured(Runtime& runtime, Node& node, const std::vector<double>& values) {
    auto* input = dynamic_cast<ViewInput*>(&node);
    if (!input) return false;
    runtime.Guard(node.Path(), [input, &values] { input->OnMeasured(values); });
    return true;
}

}  // namespace engine
