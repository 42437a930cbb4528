/*
 * Reads and writes a node's size through its width and height properties, and logs tab
 * configuration faults as warnings.
 */
#include "foundation/tabs/tab_look.h"

#include "engine/log.h"

namespace TabLook {

std::array<double, 2> ReadSize(const engine::Node& node) { return {node.Number("width"), node.Number("height")}; }

void WriteSize(engine::Node& node, const std::array<double, 2>& size) {
    node.Set("width", size[0]);
    node.Set("height", size[1]);
}

void LogFault(const std::string& line) { engine::Log().warn("{}", line); }

}  // namespace TabLook
