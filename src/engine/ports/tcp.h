// A TCP connection whose connecting and receiving run on one background thread each; the main thread
// only sends and drains what arrived, so no frame waits on the network.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TcpConnection {
public:
    enum class State { Connecting, Open, Closed };
    virtual ~TcpConnection() = default;
    virtual State GetState() const = 0;
    /// Queues bytes to send; false when the connection is not open.
    virtual bool Send(std::vector<std::uint8_t> bytes) = 0;
    /// Everything received since the last call, in order.
    virtual std::vector<std::uint8_t> Drain() = 0;
    /// Why the connection closed, when it did.
    virtual std::string Error() const = 0;
    /// Closes at once; never blocks on the peer.
    virtual void Close() = 0;
};

class TcpPort {
public:
    virtual ~TcpPort() = default;
    virtual std::unique_ptr<TcpConnection> Connect(const std::string& host, int port, double timeoutSeconds) = 0;
};

}  // namespace engine
