/*
 * Mirrors the port's rules into marks that the map draws, one way only: nothing here changes the
 * rules. Each update runs Sync, which adds marks until there are enough and then overwrites their
 * properties by list index. Marks are not removed, so surplus ship marks are hidden and used again
 * later.
 */
#include "idleport/screen/hook_map_view.h"

#include <vector>

#include "idleport/hook_ctrl.h"
#include "idleport/map/hook_ship.h"
#include "idleport/map/port_map.h"

namespace idleport {

HookMapView::HookMapView(engine::Node* parent) : engine::Panel(parent, "map") { WantUpdates(); }

void HookMapView::OnUpdate(double) {
    // The port may not exist yet or may still be setting up, and its lists are read only once
    // tag_init is set.
    if (auto* port = HookCtrl::_instance(); port && port->tag_init) Sync(*port);
}

void HookMapView::Sync(HookCtrl& port) {
    auto& list = port.m_portCtrl.Ports();
    while (harbours.Size() < list.size()) harbours.Add();
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto& mark = harbours[i];
        mark.Set("x", static_cast<double>(list[i].dock.x / kUnitsPerPixel));
        mark.Set("y", static_cast<double>(list[i].dock.y / kUnitsPerPixel));
        mark.Set("open", list[i].isOpen);
        mark.Set("name", ToString(list[i].m_portName));
    }
    SyncRoutes(port);
    SyncShips(port);
}

void HookMapView::SyncRoutes(HookCtrl& port) {
    const auto& lines = port.m_lineCtrl.Lines();
    // The number of marks already made is also the index of the next line to draw, so a later call
    // goes on where the last one stopped.
    while (routes.Size() < lines.size()) {
        // The drawn line of a route never changes its shape: its points are written once.
        const auto& spline = lines[routes.Size()].baseSpline;
        std::vector<double> points;
        // Both ends are included: a spline of 2 segments gives 24 samples, so 25 points, stored as
        // 50 numbers with x and y in turn.
        const int samples = kLineSamples * spline.SegmentCount();
        for (int i = 0; i <= samples; ++i) {
            const auto point = spline.PointAt(static_cast<float>(i) / static_cast<float>(samples));
            points.push_back(point.x / kUnitsPerPixel);
            points.push_back(point.y / kUnitsPerPixel);
        }
        routes.Add().Set("points", points);
    }
    // Whether a route is open can change after its points are written, so this is copied on each
    // call.
    for (std::size_t i = 0; i < lines.size(); ++i) routes[i].Set("open", lines[i].line_shown);
}

void HookMapView::SyncShips(HookCtrl& port) {
    const auto& list = port.m_shipCtrl.Ships();
    while (ships.Size() < list.size()) ships.Add();
    // The loop runs over the marks, not the ships: with 5 marks and 3 ships, marks 3 and 4 are
    // hidden and skipped before list[i] would read past the end.
    for (std::size_t i = 0; i < ships.Size(); ++i) {
        auto& mark = ships[i];
        const bool sailing = i < list.size();
        mark.Set("shown", sailing);
        if (!sailing) continue;
        const HookShip& ship = *list[i];
        mark.Set("x", static_cast<double>(ship.position.x / kUnitsPerPixel));
        mark.Set("y", static_cast<double>(ship.position.y / kUnitsPerPixel));
        mark.Set("sprite", ship.sprite);
        mark.Set("flip", ship.facingLeft);
        mark.Set("count", static_cast<double>(ship.real_count));
    }
}

}  // namespace idleport
