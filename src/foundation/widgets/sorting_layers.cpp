#include "foundation/widgets/sorting_layers.h"

#include <array>
#include <string_view>

#include "engine/numbers.h"

namespace SortingLayers {
namespace {

struct Named {
    std::string_view name;
    int base;
};

// Orders run from about -10 to 40 inside a layer, so "Default" keeps clear of the engine's -1
// ("the parent's layer") and of the popups above it.
constexpr std::array<Named, 3> kLayers{{
    {"Default", engine::layer::kScene + 10},
    {"System", engine::layer::kPopup + 50},
    {"Guid", engine::layer::kLifted},
}};

}  // namespace

int EngineLayer(const std::string& layerName, int order) {
    for (const auto& layer : kLayers)
        if (layer.name == layerName) return layer.base + order;
    return kLayers[0].base + order;
}

std::string LayerName(const engine::Node& canvas) {
    const std::string name = canvas.Text("sortingLayer");
    return name.empty() ? "Default" : name;
}

int Order(const engine::Node& canvas) { return engine::RoundToInt(canvas.Number("sortingOrder")); }

void Set(engine::Node& canvas, const std::string& layerName, int order) {
    canvas.Set("sortingLayer", layerName);
    canvas.Set("sortingOrder", static_cast<double>(order));
    canvas.SetLayer(EngineLayer(layerName, order));
}

}  // namespace SortingLayers
