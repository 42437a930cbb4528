// The eight harbours of the port map, stored in the save by their value names. Port_03, Port_04 and
// Port_06 are always open; the harbour level opens the other five in a random order.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace idleport {

enum class PortName { None = 0, Port_01, Port_02, Port_03, Port_04, Port_05, Port_06, Port_07, Port_08 };

inline constexpr std::array<PortName, 3> kFixedPorts{PortName::Port_03, PortName::Port_04, PortName::Port_06};

bool IsFixedPort(PortName name);
std::string ToString(PortName name);
/// The harbour of a value name, None included; nothing for any other text.
std::optional<PortName> ParsePortName(std::string_view text);

}  // namespace idleport
