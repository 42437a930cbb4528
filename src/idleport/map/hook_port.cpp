/*
 * Decides which harbours are open, from the fixed ones, the saved names and random picks, and
 * keeps the saved names in step. Init sets the flags first and then sorts the harbours into the
 * open and closed lists. AddPort moves harbours between those lists later, but leaves routes
 * alone, so HookLineCtrl::CheckLineState has to follow for them to appear.
 */
#include "idleport/map/hook_port.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/runtime.h"
#include "idleport/map/port_map.h"

namespace idleport {
namespace {

bool Named(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

engine::Random& Rules() { return engine::CurrentRuntime().Rng(); }

}  // namespace

// Goes by line_shown, not by the harbours, so the flags must be current. erase returns the next
// entry, which is why the iterator advances by hand just for routes that stay.
void HookPort::RefeshLineState() {
    for (auto it = close_line.begin(); it != close_line.end();) {
        if (!it->m_line->line_shown) {
            ++it;
            continue;
        }
        open_line.push_back(*it);
        it = close_line.erase(it);
    }
}

HookPortCtrl::HookPortCtrl() {
    for (const auto& place : Harbours()) port_list.emplace_back(place.name, place.dock);
}

HookPort* HookPortCtrl::Find(PortName name) {
    for (auto& port : port_list)
        if (port.m_portName == name) return &port;
    return nullptr;
}

void HookPortCtrl::Init(std::vector<std::string>& savedNames, std::int32_t extraPortCount) {
    for (auto& port : port_list) port.isOpen = false;
    InitFromSave(savedNames, extraPortCount);
    LoadAllPort();
    isInit = true;
}

void HookPortCtrl::InitFromSave(std::vector<std::string>& savedNames, std::int32_t extraPortCount) {
    std::vector<HookPort*> candidates;
    for (auto& port : port_list) {
        if (IsFixedPort(port.m_portName))
            port.isOpen = true;
        else
            candidates.push_back(&port);
    }
    std::int32_t opened = 0;
    // The loop walks a copy because it erases fixed harbours from savedNames. Unknown names are
    // logged and stay in the list.
    const std::vector<std::string> copy = savedNames;
    for (const auto& name : copy) {
        const auto parsed = ParsePortName(name);
        HookPort* port = parsed ? Find(*parsed) : nullptr;
        if (!port) {
            engine::Log().info("港口数据无记录值：{}", name);
            continue;
        }
        if (IsFixedPort(port->m_portName)) {
            std::erase(savedNames, name);
            continue;
        }
        // A name saved twice counts once. With extraPortCount 3 and one harbour saved twice,
        // opened is 1 and two more are drawn at random.
        if (port->isOpen) continue;
        port->isOpen = true;
        ++opened;
        std::erase(candidates, port);
    }
    // A lower harbour level than the saved openings closes nothing.
    for (std::int32_t missing = extraPortCount - opened; missing > 0 && !candidates.empty(); --missing) {
        const int pick = Rules().Range(0, static_cast<int>(candidates.size()));
        HookPort* port = candidates[static_cast<std::size_t>(pick)];
        port->isOpen = true;
        // Recording the pick lets a later Init with these names open the same harbour instead of
        // drawing again.
        if (!Named(savedNames, ToString(port->m_portName))) savedNames.push_back(ToString(port->m_portName));
        candidates.erase(candidates.begin() + pick);
    }
}

void HookPortCtrl::LoadAllPort() {
    openPort_list.clear();
    closePort_list.clear();
    for (auto& port : port_list) {
        (port.isOpen ? openPort_list : closePort_list).push_back(&port);
        // The entries point into the route list, which LoadAllLine clears on a full reset, so they
        // are dropped here and filed again there.
        port.open_line.clear();
        port.close_line.clear();
    }
}

void HookPortCtrl::Open(HookPort& port, std::vector<std::string>& savedNames) {
    port.isOpen = true;
    std::erase(closePort_list, &port);
    openPort_list.push_back(&port);
    if (!Named(savedNames, ToString(port.m_portName))) savedNames.push_back(ToString(port.m_portName));
}

void HookPortCtrl::AddPort(std::int32_t count, std::vector<std::string>& savedNames) {
    if (closePort_list.empty() || count <= 0) return;
    if (static_cast<std::int32_t>(closePort_list.size()) < count) {
        // Open erases from closePort_list, so the loop runs over a copy of it.
        for (HookPort* port : std::vector<HookPort*>(closePort_list)) Open(*port, savedNames);
    } else {
        for (std::int32_t i = 0; i < count; ++i) {
            // The range shrinks with each opening: with 5 closed harbours and a count of 2, the
            // first pick is among 5 and the second among 4, so none is drawn twice.
            const int pick = Rules().Range(0, static_cast<int>(closePort_list.size()));
            Open(*closePort_list[static_cast<std::size_t>(pick)], savedNames);
        }
    }
}

}  // namespace idleport
