/*
 * Splits a server address into host and port by its punctuation alone: brackets or a second colon
 * mean that a colon belongs to the host, and nothing is looked up on the network.
 */
#include "online/link/server_address.h"

#include "engine/numbers.h"
#include "engine/text.h"

namespace online {

std::optional<ServerAddress> ParseServerAddress(std::string_view text, int defaultPort) {
    text = engine::TrimView(text);
    ServerAddress address{{}, defaultPort};
    std::string_view portText;
    if (text.starts_with('[')) {
        const auto close = text.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        address.host = std::string(text.substr(1, close - 1));
        const auto rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (!rest.starts_with(':')) return std::nullopt;
            portText = rest.substr(1);
        }
    } else {
        const auto colon = text.rfind(':');
        // More than one colon without brackets is a bare IPv6 address.
        if (colon != std::string_view::npos && text.find(':') == colon) {
            address.host = std::string(text.substr(0, colon));
            portText = text.substr(colon + 1);
        } else {
            address.host = std::string(text);
        }
    }
    if (address.host.empty()) return std::nullopt;
    // The second test sends the empty text after a trailing colon through the number check instead
    // of quietly taking the default port. "host" keeps `defaultPort`, "host:2600" gives 2600, and
    // "host:70000" is refused as above 65535.
    if (!portText.empty() || text.ends_with(':')) {
        const auto port = engine::ParseLong(portText);
        if (!port || *port < 1 || *port > 65535) return std::nullopt;
        address.port = static_cast<int>(*port);
    }
    return address;
}

}  // namespace online
