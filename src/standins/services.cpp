/*
 * Starts a loopback server for each switched-on option and records its address once the server can
 * tell its port.
 */
#include "standins/services.h"

#include "standins/game_server.h"
#include "standins/http_services.h"

namespace standins {

namespace {

std::string Loopback(int port) { return port > 0 ? "127.0.0.1:" + std::to_string(port) : std::string(); }

}  // namespace

Services::Services(const Options& options) {
    if (options.gameServer) {
        m_gameServer = std::make_unique<GameServer>(options.dataDir / kRankStoreFile, options.season);
        m_addresses.gameServer = Loopback(m_gameServer->Port());
    }
    if (options.httpServices) {
        m_http = std::make_unique<HttpServices>(options.appVersion);
        m_addresses.timeService = m_addresses.announcementHost = Loopback(m_http->Port());
    }
}

Services::~Services() = default;

std::unique_ptr<Services> Start(const Options& options) { return std::make_unique<Services>(options); }

}  // namespace standins
