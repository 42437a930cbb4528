/*
 * Each input overwrites one shared record, whose serial still rises when the same node is hit
 * again.
 */
#include "window/input_record.h"

#include "engine/node.h"

namespace window {
namespace {
InputRecord g_last;
}

const InputRecord& LastInput() { return g_last; }

void RecordInput(engine::Node& node, bool delivered) {
    g_last.node = &node;
    g_last.address = &node;
    g_last.delivered = delivered;
    ++g_last.serial;
}

}  // namespace window
