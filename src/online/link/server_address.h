// Where the game server is: "host:port" from the settings, the port optional.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace online {

/// The game server's port when its address names none.
inline constexpr int kGameServerPort = 2511;
/// The local test server's port.
inline constexpr int kLocalServerPort = 2001;

struct ServerAddress {
    std::string host;
    int port = kGameServerPort;
};

/// "host", "host:port", "[v6]" or "[v6]:port"; nothing for an empty host or a port that is no port.
std::optional<ServerAddress> ParseServerAddress(std::string_view text, int defaultPort = kGameServerPort);

}  // namespace online
