// The routes between harbours, and their controller. A route is an open curve measured once; it is open
// when both of its harbours are, and then its line is drawn on the map.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/spline.h"
#include "idleport/map/port_name.h"

namespace idleport {

class HookLine {
public:
    HookLine(engine::SplinePath spline, PortName start, PortName end);

    engine::SplinePath baseSpline;
    PortName start_Port;
    PortName end_Port;
    /// The curve's length in map units, whole.
    std::int32_t line_distance = 0;
    /// The drawn line shows: both harbours are open.
    bool line_shown = false;
};

/// A route as seen from one of its harbours.
struct HookPortLine {
    HookLine* m_line = nullptr;
    /// A ship leaving this harbour runs the curve from its end back to its start.
    bool isReverse = false;
};

class HookPortCtrl;

class HookLineCtrl {
public:
    /// The number of straight pieces per curve segment that measure a route.
    static constexpr int kMeasureSteps = 16;

    /// Builds the routes of the map (on the first call, or on a full reset) and files each into its
    /// harbours' open or closed lists.
    void LoadAllLine(HookPortCtrl& ports, bool doClear);
    /// Moves the routes of every open harbour whose far end opened since into its open list.
    void CheckLineState(HookPortCtrl& ports);

    const std::vector<HookLine>& Lines() const { return line_list; }
    bool isInit = false;

private:
    std::vector<HookLine> line_list;
};

}  // namespace idleport
