// What the three tab families share in how a tab looks: its label colours, its sprite and how it is
// scaled. A tab's look lives in node properties, which its view draws: "sprite" and "color" on the tab,
// "scale" (x, y, z) or "width" and "height" on the node that grows.
#pragma once

#include <array>
#include <string>

#include "engine/node.h"
#include "foundation/widgets/node_geometry.h"

namespace TabLook {

/// The inactive and active label colours that a group uses unless a tab has its own.
inline constexpr const char* kNormalColor = "#6A5951FF";  // (0.415, 0.349, 0.317)
inline constexpr const char* kHighColor = "#FF5918FF";    // (1, 0.349, 0.094)

using Scale = NodeGeometry::Vec3;

/// The node's current "scale", (1, 1, 1) when it has none.
inline Scale ReadScale(const engine::Node& node) { return NodeGeometry::Scale(node); }
inline void WriteScale(engine::Node& node, const Scale& scale) { NodeGeometry::SetScale(node, scale); }
/// The node's current "width" and "height".
std::array<double, 2> ReadSize(const engine::Node& node);
void WriteSize(engine::Node& node, const std::array<double, 2>& size);

/// A configuration fault of a tab group: logged, and the operation stops. The player sees nothing.
void LogFault(const std::string& line);

}  // namespace TabLook
