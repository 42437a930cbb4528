// The player's settings file: where the outside services are, and the ranked season.
#pragma once

#include <optional>
#include <string>

namespace foundation {

/// What the settings file holds. Every key is optional; an address left out or empty means that the
/// game serves it itself, with a local stand-in on a loopback port.
struct Settings {
    std::string gameServer;         ///< "gameServer": "host:port"
    std::string timeService;        ///< "timeService"
    std::string announcementHost;   ///< "announcements"
    std::string complianceService;  ///< "compliance"
    int rankedSeason = 0;           ///< "rankedSeason"; 0 for the one the save holds
};

/// Reads the settings from JSON text. On a malformed text, a key of the wrong type or an unknown key,
/// returns nothing and says why in `error`, in one line.
std::optional<Settings> ParseSettings(const std::string& json, std::string& error);

}  // namespace foundation
