// Where a node stands and how large it draws, as node properties that its view reads: "position"
// (x, y, z in design units, y downward as on the screen), "scale" (x, y, z), "width" and "height". The rules that move
// things (pulses, coin flights, carousels) write them; a view only draws them.
#pragma once

#include <array>
#include <string>

#include "engine/node.h"

namespace NodeGeometry {

using Vec3 = std::array<double, 3>;

/// A three-component property, or `fallback` when the node has none.
Vec3 Read(const engine::Node& node, const std::string& key, const Vec3& fallback);
void Write(engine::Node& node, const std::string& key, const Vec3& value);

inline Vec3 Position(const engine::Node& node) { return Read(node, "position", {0, 0, 0}); }
inline void SetPosition(engine::Node& node, const Vec3& position) { Write(node, "position", position); }
inline Vec3 Scale(const engine::Node& node) { return Read(node, "scale", {1, 1, 1}); }
inline void SetScale(engine::Node& node, const Vec3& scale) { Write(node, "scale", scale); }

/// a + (b - a) t, componentwise.
Vec3 Lerp(const Vec3& a, const Vec3& b, double t);

}  // namespace NodeGeometry
