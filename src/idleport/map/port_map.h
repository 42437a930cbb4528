// Where the harbours and routes lie on the painted sea map (scenes/port, 540 x 720 pixels). Ships measure
// and sail in map units, two to a pixel of the picture, so that a route across the sea is some 400 to
// 1,200 units long and a ship of speed level 1 (100 units a second) takes a few seconds over it.
#pragma once

#include <vector>

#include "engine/spline.h"
#include "idleport/map/port_name.h"

namespace idleport {

inline constexpr float kUnitsPerPixel = 2;
inline constexpr float kMapWidth = 540 * kUnitsPerPixel;
inline constexpr float kMapHeight = 720 * kUnitsPerPixel;

struct HarbourPlace {
    PortName name = PortName::None;
    engine::Point2 dock;  ///< where ships berth, in map units
};

struct RoutePlace {
    PortName start = PortName::None;
    PortName end = PortName::None;
    /// Open curves from the start's dock to the end's, in map units.
    std::vector<engine::Point2> points;
};

const std::vector<HarbourPlace>& Harbours();
const std::vector<RoutePlace>& Routes();

}  // namespace idleport
