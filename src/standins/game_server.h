// A game server on a free loopback port, for a game whose settings name none. It answers the heart beat
// and the rank-list requests from the results that this machine reported, over the link's own frames.
#pragma once

#include <filesystem>
#include <memory>
#include <thread>

namespace standins {

class GameServer {
public:
    /// Listens on 127.0.0.1 at a port that the system picks; results are kept in `storeFile`.
    GameServer(std::filesystem::path storeFile, int season);
    /// Stops at once: open connections are closed, nothing waits on a client.
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// 0 when no port could be had.
    int Port() const { return m_port; }

    /// What the server's thread owns.
    struct State;

private:
    std::unique_ptr<State> m_state;
    int m_port = 0;
    std::thread m_thread;
};

}  // namespace standins
