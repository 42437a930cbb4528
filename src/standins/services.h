// Local stand-ins for the outside services, started by the game's boot for each address that its
// settings leave empty. They run on free loopback ports inside the process, so the game talks to them
// with its real protocols, and they stop when the object goes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace standins {

class GameServer;
class HttpServices;

struct Options {
    /// Where the game server keeps the results it received.
    std::filesystem::path dataDir;
    /// The running build's version, which the version file names.
    std::string appVersion;
    /// The ranked season of the national list.
    int season = 1;
    bool gameServer = true;
    /// The time service and the announcement host's files (one server answers both).
    bool httpServices = true;
};

/// What the stand-ins' addresses are, in the form the settings take; empty for one not started.
struct Addresses {
    /// "127.0.0.1:port".
    std::string gameServer;
    /// "127.0.0.1:port".
    std::string timeService;
    /// "127.0.0.1:port"; the files are at kVersionPath and kNoticePath.
    std::string announcementHost;
};

class Services {
public:
    explicit Services(const Options& options);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    const Addresses& GetAddresses() const { return m_addresses; }

private:
    std::unique_ptr<GameServer> m_gameServer;
    std::unique_ptr<HttpServices> m_http;
    Addresses m_addresses;
};

/// The file in the data folder where the game server stand-in keeps its results.
inline constexpr const char* kRankStoreFile = "standin-ranks.json";

/// Starts the stand-ins that the options ask for.
std::unique_ptr<Services> Start(const Options& options);

}  // namespace standins
