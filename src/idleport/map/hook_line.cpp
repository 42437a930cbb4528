/*
 * Builds the routes and files pointers to them in the harbours' lists. HookPortCtrl::Init has to
 * run before LoadAllLine, since it settles which harbours are open and empties their lists. After
 * a later opening, CheckLineState brings routes and lists up to date.
 */
#include "idleport/map/hook_line.h"

#include "engine/numbers.h"
#include "idleport/map/hook_port.h"
#include "idleport/map/port_map.h"

namespace idleport {

HookLine::HookLine(engine::SplinePath spline, PortName start, PortName end)
    : baseSpline(std::move(spline)), start_Port(start), end_Port(end) {
    line_distance = engine::TruncToInt(baseSpline.Length(HookLineCtrl::kMeasureSteps));
}

void HookLineCtrl::LoadAllLine(HookPortCtrl& ports, bool doClear) {
    if (isInit && !doClear) return;
    isInit = true;
    line_list.clear();
    for (const auto& place : Routes()) line_list.emplace_back(engine::SplinePath(place.points), place.start, place.end);
    // Filing waits until the list is complete, because growing the vector could move the routes
    // and break the pointers the harbours keep.
    for (auto& line : line_list) {
        HookPort* start = ports.Find(line.start_Port);
        HookPort* end = ports.Find(line.end_Port);
        if (!start || !end) continue;
        const bool open = start->isOpen && end->isOpen;
        (open ? start->open_line : start->close_line).push_back({&line, false});
        (open ? end->open_line : end->close_line).push_back({&line, true});
        line.line_shown = open;
    }
}

void HookLineCtrl::CheckLineState(HookPortCtrl& ports) {
    for (auto& line : line_list) {
        const HookPort* start = ports.Find(line.start_Port);
        const HookPort* end = ports.Find(line.end_Port);
        if (start && end && start->isOpen && end->isOpen) line.line_shown = true;
    }
    // Runs after the flags are set, since RefeshLineState moves routes by line_shown.
    for (HookPort* port : ports.OpenPorts()) port->RefeshLineState();
}

}  // namespace idleport
