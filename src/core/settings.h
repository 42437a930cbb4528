// The addresses of the outside services and the ranked season, as the app reads them from its settings
// file. An address left empty is served by a local stand-in.
#pragma once

#include <string>

namespace core {

struct Settings {
    /// The game server, "host:port".
    std::string gameServer;
    /// The time service, "host" or "host:port"; the port is 8052 unless given.
    std::string timeService;
    /// The host of the announcement, version and update files.
    std::string announcementHost;
    /// The compliance service, a base address.
    std::string complianceService;
    /// The ranked season to play; 0 for the one the save holds.
    int rankedSeason = 0;
};

}  // namespace core
