// The last input that a view passed to the runtime, so a test that clicks the screen can tell whether
// its click reached the node it aimed at.
#pragma once

#include <cstdint>

#include "engine/object.h"

namespace engine {
class Node;
}

namespace window {

struct InputRecord {
    engine::Ref<engine::Node> node;
    /// Which node it was, to compare with, even once the node is gone; never to be followed.
    const engine::Node* address = nullptr;
    bool delivered = false;
    std::uint64_t serial = 0;  ///< rises with every input
};

const InputRecord& LastInput();
void RecordInput(engine::Node& node, bool delivered);

}  // namespace window
