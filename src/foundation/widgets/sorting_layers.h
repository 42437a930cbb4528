// Canvases are lifted above one another by a named sorting layer and an order inside it, as the
// panels state them ("Default", "System", "Guid" for the tutorial). They map onto the engine's
// drawing layers, which also decide who gets a tap.
#pragma once

#include <string>

#include "engine/node.h"

namespace SortingLayers {

/// The engine layer of a sorting layer and order; an unknown name counts as "Default".
int EngineLayer(const std::string& layerName, int order);

/// The node's sorting layer and order as last set (by default "Default", 0).
std::string LayerName(const engine::Node& canvas);
int Order(const engine::Node& canvas);
/// Sets both, as properties the view reads and as the engine layer.
void Set(engine::Node& canvas, const std::string& layerName, int order);

}  // namespace SortingLayers
