// The harbours and their controller. Three harbours are always open; the harbour level opens up to
// five more, drawn at random and remembered in the save by name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/spline.h"
#include "idleport/map/hook_line.h"
#include "idleport/map/port_name.h"

namespace idleport {

class HookPort {
public:
    HookPort(PortName name, engine::Point2 dock) : m_portName(name), dock(dock) {}

    PortName m_portName;
    engine::Point2 dock;
    bool isOpen = false;
    /// Routes leaving here whose far end is open, and those whose far end is not.
    std::vector<HookPortLine> open_line;
    std::vector<HookPortLine> close_line;

    /// Moves the closed routes whose lines now show (both harbours open) into the open list.
    void RefeshLineState();
};

class HookPortCtrl {
public:
    HookPortCtrl();

    /// Closes every harbour, then opens them from the save (`savedNames` is the port's list, which
    /// gains the harbours drawn to make up `extraPortCount`), then sorts them.
    void Init(std::vector<std::string>& savedNames, std::int32_t extraPortCount);
    /// Opens `count` more harbours, drawn at random, naming each in `savedNames`.
    void AddPort(std::int32_t count, std::vector<std::string>& savedNames);

    HookPort* Find(PortName name);
    std::vector<HookPort>& Ports() { return port_list; }
    const std::vector<HookPort*>& OpenPorts() const { return openPort_list; }

    bool isInit = false;

private:
    void InitFromSave(std::vector<std::string>& savedNames, std::int32_t extraPortCount);
    void LoadAllPort();
    void Open(HookPort& port, std::vector<std::string>& savedNames);

    std::vector<HookPort> port_list;
    std::vector<HookPort*> openPort_list;
    std::vector<HookPort*> closePort_list;
};

}  // namespace idleport
