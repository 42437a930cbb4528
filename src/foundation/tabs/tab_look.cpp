#include "foundation/tabs/tab_look.h"

#include "engine/log.h"

namespace TabLook {

Scale ReadScale(const engine::Node& node) {
    if (const auto* value = node.Property("scale")) {
        if (const auto* list = std::get_if<std::vector<double>>(value); list && list->size() >= 2)
            return {(*list)[0], (*list)[1], list->size() > 2 ? (*list)[2] : 1.0};
    }
    return {1, 1, 1};
}

void WriteScale(engine::Node& node, const Scale& scale) {
    node.Set("scale", std::vector<double>{scale[0], scale[1], scale[2]});
}

std::array<double, 2> ReadSize(const engine::Node& node) { return {node.Number("width"), node.Number("height")}; }

void WriteSize(engine::Node& node, const std::array<double, 2>& size) {
    node.Set("width", size[0]);
    node.Set("height", size[1]);
}

void LogFault(const std::string& line) { engine::Log().warn("{}", line); }

}  // namespace TabLook
