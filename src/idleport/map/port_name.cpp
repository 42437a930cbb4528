/*
 * Converts harbour names to and from their stored text, and tells the always-open harbours from
 * the rest.
 */
#include "idleport/map/port_name.h"

#include <algorithm>

namespace idleport {
namespace {

// Indexed by the enum's value, so the order must follow PortName: Port_03 has value 3 and reads
// the fourth entry.
constexpr std::array<std::string_view, 9> kNames{"None",    "Port_01", "Port_02", "Port_03", "Port_04",
                                                 "Port_05", "Port_06", "Port_07", "Port_08"};

}  // namespace

bool IsFixedPort(PortName name) { return std::find(kFixedPorts.begin(), kFixedPorts.end(), name) != kFixedPorts.end(); }

std::string ToString(PortName name) { return std::string(kNames[static_cast<std::size_t>(name)]); }

std::optional<PortName> ParsePortName(std::string_view text) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == text) return static_cast<PortName>(i);
    return std::nullopt;
}

}  // namespace idleport
