// TCP over plain sockets. Each connection has one worker thread that resolves, connects, sends what was
// queued and receives; the main thread only queues, drains and closes, none of which waits on the peer.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/ports/machine.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using State = TcpConnection::State;

std::string SystemError(int code) { return std::strerror(code); }

/// What the connection, its worker and a resolver thread share. It lives as long as the last of them.
struct Shared {
    // The eventfd is non-blocking, so neither Wake nor ClearWake can stall on it. A negative
    // descriptor is caught by SocketConnection before a worker starts.
    Shared() : wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~Shared() {
        if (wake >= 0) close(wake);
    }

    /// Wakes the worker wherever it waits.
    void Wake() {
        // An eventfd takes exactly eight bytes and adds them to its counter, so several wakes
        // before a read merge into one. Both signals are needed: poll sees the descriptor, while
        // Resolve sleeps on the condition variable.
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t ignored = write(wake, &one, sizeof one);
        changed.notify_all();
    }

    /// Ends the connection with a reason, unless it has ended already; gives whether it did.
    bool End(const std::string& why) {
        // The first reason stays: once Close has set "closed", a later socket error cannot replace
        // it. The mutex is not recursive, so a caller must have released it.
        std::lock_guard lock(mutex);
        if (state == State::Closed) return false;
        error = why;
        state = State::Closed;
        return true;
    }

    const int wake;
    // Atomic so that GetState can read it without the lock; each change is still made under the
    // mutex, which keeps state and error in step.
    std::atomic<State> state = State::Connecting;
    std::mutex mutex;
    std::condition_variable changed;
    // Guarded by the mutex:
    bool stopping = false;
    // Exchange reads no more than the room left, so this does not grow past kMaxTcpHeldBytes.
    std::vector<std::uint8_t> received;
    std::vector<std::uint8_t> outgoing;
    std::string error;
    // The result of resolving a name, also guarded by the mutex.
    bool resolved = false;
    std::vector<sockaddr_storage> addresses;
    std::string resolveError;
};

/// Resolves on a thread of its own, which may outlive the connection: a name server can take longer to
/// answer than anyone wants to wait, and nothing can interrupt getaddrinfo.
void ResolveInBackground(const std::shared_ptr<Shared>& shared, const std::string& host, int port) {
    // Everything is captured by value, and the shared pointer keeps the state alive should the
    // connection be gone when the answer comes.
    std::thread([shared, host, port] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const int code = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
        std::vector<sockaddr_storage> addresses;
        for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
            sockaddr_storage address{};
            std::memcpy(&address, entry->ai_addr, entry->ai_addrlen);
            addresses.push_back(address);
        }
        if (found) freeaddrinfo(found);
        {
            // The flag, the addresses and the error are set under one lock, so a waiter that sees
            // `resolved` sees the whole result.
            std::lock_guard lock(shared->mutex);
            shared->resolved = true;
            shared->addresses = std::move(addresses);
            if (code != 0) shared->resolveError = "cannot find " + host + ": " + gai_strerror(code);
        }
        shared->changed.notify_all();
    }).detach();
}

// Recognises an address written in digits, which needs no name server and no extra thread. An IPv6
// address may stand in brackets: "[::1]" is parsed as "::1". Gives nothing for a name, which
// Resolve then looks up.
std::optional<sockaddr_storage> NumericAddress(const std::string& host, int port) {
    sockaddr_storage storage{};
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    if (inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<std::uint16_t>(port));
        return storage;
    }
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    const std::string bare =
        host.size() > 2 && host.front() == '[' && host.back() == ']' ? host.substr(1, host.size() - 2) : host;
    if (inet_pton(AF_INET6, bare.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<std::uint16_t>(port));
        return storage;
    }
    return std::nullopt;
}

// The storage is larger than either kind of address, and connect is to be given the length of the
// one it holds.
socklen_t SizeOf(const sockaddr_storage& address) {
    return address.ss_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
}

class Worker {
public:
    Worker(std::shared_ptr<Shared> shared, std::string host, int port, double timeoutSeconds)
        : m_shared(std::move(shared)), m_host(std::move(host)), m_port(port) {
        // Zero or less means no deadline. Otherwise one deadline, counted from here, covers the
        // lookup and all the connection attempts together; Exchange does not use it.
        if (timeoutSeconds > 0) {
            m_deadline = Clock::now() +
                         std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
        }
    }

    // The socket is closed here alone, on the worker's own thread, after the last use of it, so no
    // other thread can close a descriptor still being polled.
    void Run() {
        if (Connect()) Exchange();
        if (m_socket >= 0) close(m_socket);
    }

private:
    bool Stopping() {
        std::lock_guard lock(m_shared->mutex);
        return m_shared->stopping;
    }

    bool TimedOut() const { return m_deadline && Clock::now() >= *m_deadline; }

    // The wait for poll, where -1 means no limit. The division drops fractions, so one is added:
    // 0.4 ms left gives 0 + 1 = 1, not a busy loop of zero waits. A deadline 5 ms past gives -4,
    // raised to 0, since a negative number would wait for ever.
    int RemainingMilliseconds() const {
        if (!m_deadline) return -1;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*m_deadline - Clock::now()).count();
        return static_cast<int>(std::clamp<long long>(left + 1, 0, 1 << 30));
    }

    std::string Where() const { return m_host + ":" + std::to_string(m_port); }

    /// Waits for the resolver, for the deadline or for Close, whichever comes first.
    std::optional<std::vector<sockaddr_storage>> Resolve() {
        if (auto numeric = NumericAddress(m_host, m_port)) return std::vector{*numeric};
        ResolveInBackground(m_shared, m_host, m_port);
        std::unique_lock lock(m_shared->mutex);
        // The predicate is tested before sleeping as well, so an answer or a Close that came
        // before the wait is not missed.
        const auto ready = [this] { return m_shared->stopping || m_shared->resolved; };
        if (m_deadline) {
            m_shared->changed.wait_until(lock, *m_deadline, ready);
        } else {
            m_shared->changed.wait(lock, ready);
        }
        // Close has set the state and the reason already, so nothing is reported here, even if the
        // name was resolved too.
        if (m_shared->stopping) return std::nullopt;
        if (!m_shared->resolved) {
            // End takes the same mutex, so it has to be released first.
            lock.unlock();
            m_shared->End("timed out finding " + m_host);
            return std::nullopt;
        }
        if (!m_shared->resolveError.empty() || m_shared->addresses.empty()) {
            const std::string why = m_shared->resolveError.empty() ? "cannot find " + m_host : m_shared->resolveError;
            lock.unlock();
            m_shared->End(why);
            return std::nullopt;
        }
        return m_shared->addresses;
    }

    // Tries the addresses in the order the resolver gave them until one accepts. A refused one
    // leaves its error for the final message; a Close or the deadline ends the whole attempt, as
    // no time is left for the others.
    bool Connect() {
        const auto addresses = Resolve();
        if (!addresses) return false;
        std::string lastError = "no address";
        for (const auto& address : *addresses) {
            // Non-blocking, so connect returns at once with EINPROGRESS and the waiting is done in
            // AwaitConnect, where Close can interrupt it.
            const int fd = socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
            if (fd < 0) {
                lastError = SystemError(errno);
                continue;
            }
            const int one = 1;
            // Small messages leave at once instead of being held back to be joined with later
            // ones.
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            int code = 0;
            if (connect(fd, reinterpret_cast<const sockaddr*>(&address), SizeOf(address)) != 0) code = errno;
            if (code == EINPROGRESS) code = AwaitConnect(fd);
            if (code == 0) {
                m_socket = fd;
                std::lock_guard lock(m_shared->mutex);
                // Close may have come after the connect succeeded. Checking under the lock keeps a
                // closed connection from turning Open again; m_socket is set already, so Run
                // closes the descriptor.
                if (m_shared->state == State::Closed) return false;
                m_shared->state = State::Open;
                return true;
            }
            close(fd);
            if (code < 0) return false;  // closed or timed out while waiting
            lastError = SystemError(code);
        }
        m_shared->End("cannot connect to " + Where() + ": " + lastError);
        return false;
    }

    /// The socket's error once its connect has ended; -1 when Close or the deadline came first.
    int AwaitConnect(int fd) {
        for (;;) {
            pollfd polled[2] = {{fd, POLLOUT, 0}, {m_shared->wake, POLLIN, 0}};
            const int ready = poll(polled, 2, RemainingMilliseconds());
            if (ready < 0 && errno == EINTR) continue;
            // Asked before the deadline, so a Close is not reported as a timeout.
            if (Stopping()) return -1;
            if (ready == 0 || TimedOut()) {
                m_shared->End("timed out connecting to " + Where());
                return -1;
            }
            // Left unread, the counter would make every following poll return at once.
            if (polled[1].revents != 0) ClearWake();
            if (polled[0].revents == 0) continue;
            int error = 0;
            socklen_t size = sizeof error;
            // A connect that failed also makes the socket writable, so only SO_ERROR tells the two
            // apart: 0 is success.
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
            return error;
        }
    }

    // One read takes the whole counter back to zero, however many wakes it gathered.
    void ClearWake() {
        std::uint64_t count;
        [[maybe_unused]] const ssize_t ignored = read(m_shared->wake, &count, sizeof count);
    }

    // Moves bytes both ways until Close, a hang-up or an error. The lock is held only while the
    // queues are looked at or copied, never during poll or a socket call, so the main thread does
    // not wait on the network.
    void Exchange() {
        std::vector<std::uint8_t> sending;
        std::vector<std::uint8_t> buffer(64 * 1024);
        for (;;) {
            bool stopping;
            std::size_t room;
            {
                std::lock_guard lock(m_shared->mutex);
                stopping = m_shared->stopping;
                // The room left under the cap: with a cap of 100 and 30 bytes held, 70. The
                // minimum keeps the unsigned subtraction from wrapping round.
                room = kMaxTcpHeldBytes - std::min(m_shared->received.size(), kMaxTcpHeldBytes);
                if (!m_shared->outgoing.empty()) {
                    // Appended behind what the socket has not taken yet, so the bytes leave in the
                    // order they were queued.
                    sending.insert(sending.end(), m_shared->outgoing.begin(), m_shared->outgoing.end());
                    m_shared->outgoing.clear();
                }
            }
            if (stopping) {
                // What was queued before Close goes out as far as the socket takes it without waiting.
                if (!sending.empty()) send(m_socket, sending.data(), sending.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                return;
            }
            // While the received bytes wait to be drained, the socket is not read: the peer's sending
            // stops at its window, and a Drain wakes this thread to read on. A socket with nothing to
            // send then is left out of the wait, so that a hang-up does not wake it before its turn.
            const short events = static_cast<short>((room > 0 ? POLLIN : 0) | (sending.empty() ? 0 : POLLOUT));
            // poll skips a descriptor of -1 and reports no events for it, so the worker then
            // sleeps on the eventfd alone.
            pollfd polled[2] = {{events != 0 ? m_socket : -1, events, 0}, {m_shared->wake, POLLIN, 0}};
            if (poll(polled, 2, -1) < 0) {
                if (errno == EINTR) continue;
                m_shared->End("cannot wait on the connection: " + SystemError(errno));
                return;
            }
            if (polled[1].revents != 0) ClearWake();
            if ((polled[0].revents & POLLOUT) != 0 && !Send(sending)) return;
            // A hang-up or an error is read like data: recv first gives the bytes that are still
            // waiting, and then the end or the error.
            if (room > 0 && (polled[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && !Receive(buffer, room)) return;
        }
    }

    // Sends what the socket takes now and keeps the rest for the next round: of 10 bytes with 4
    // taken, 6 stay. MSG_NOSIGNAL turns a broken connection into an error rather than a signal
    // that would end the process. False once the connection has ended.
    bool Send(std::vector<std::uint8_t>& sending) {
        const ssize_t sent = send(m_socket, sending.data(), sending.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return true;
            m_shared->End("cannot send to " + Where() + ": " + SystemError(errno));
            return false;
        }
        sending.erase(sending.begin(), sending.begin() + sent);
        return true;
    }

    // Needs `room` above zero: a recv of no bytes returns 0, which would be taken for the peer's
    // closing. Only this thread adds to the received bytes, so the room cannot have shrunk since
    // it was measured.
    bool Receive(std::vector<std::uint8_t>& buffer, std::size_t room) {
        const ssize_t got = recv(m_socket, buffer.data(), std::min(buffer.size(), room), MSG_DONTWAIT);
        if (got > 0) {
            std::lock_guard lock(m_shared->mutex);
            m_shared->received.insert(m_shared->received.end(), buffer.begin(), buffer.begin() + got);
            return true;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
        m_shared->End(got == 0 ? Where() + " closed the connection"
                               : "lost the connection to " + Where() + ": " + SystemError(errno));
        return false;
    }

    std::shared_ptr<Shared> m_shared;
    std::string m_host;
    int m_port;
    std::optional<Clock::time_point> m_deadline;
    int m_socket = -1;
};

class SocketConnection final : public TcpConnection {
public:
    // A connection that cannot begin is still made, but already Closed with its reason, and has no
    // thread.
    SocketConnection(const std::string& host, int port, double timeoutSeconds) : m_shared(std::make_shared<Shared>()) {
        if (m_shared->wake < 0) {
            m_shared->End("cannot start a connection: " + SystemError(errno));
            return;
        }
        if (port < 1 || port > 65535) {
            m_shared->End("no such port: " + std::to_string(port));
            return;
        }
        // The lambda owns the worker, and is mutable because Run changes it.
        m_thread = std::thread([worker = Worker(m_shared, host, port, timeoutSeconds)]() mutable { worker.Run(); });
    }

    // A thread must be joined before it is destroyed. Close wakes the worker first, so the join
    // does not last until the peer answers; a lookup still running is on its own detached thread
    // and is not waited for.
    ~SocketConnection() override {
        Close();
        if (m_thread.joinable()) m_thread.join();
    }

    State GetState() const override { return m_shared->state; }

    // True means queued, not delivered: the connection may end before the bytes go out. While
    // still Connecting it refuses, so callers wait for Open.
    bool Send(std::vector<std::uint8_t> bytes) override {
        {
            std::lock_guard lock(m_shared->mutex);
            if (m_shared->state != State::Open) return false;
            m_shared->outgoing.insert(m_shared->outgoing.end(), bytes.begin(), bytes.end());
        }
        m_shared->Wake();
        return true;
    }

    // Takes all that has arrived and leaves the queue empty. The state is not asked, so bytes
    // received before the connection ended can still be drained afterwards.
    std::vector<std::uint8_t> Drain() override {
        std::vector<std::uint8_t> drained;
        {
            std::lock_guard lock(m_shared->mutex);
            drained = std::exchange(m_shared->received, {});
        }
        // A worker that stopped reading at the cap reads on.
        if (drained.size() >= kMaxTcpHeldBytes) m_shared->Wake();
        return drained;
    }

    std::string Error() const override {
        std::lock_guard lock(m_shared->mutex);
        return m_shared->error;
    }

    // May be called more than once. A connection that ended by itself keeps its own reason, while
    // `stopping` is set in either case, as that is what the worker checks.
    void Close() override {
        {
            std::lock_guard lock(m_shared->mutex);
            m_shared->stopping = true;
            if (m_shared->state != State::Closed) {
                m_shared->error = "closed";
                m_shared->state = State::Closed;
            }
        }
        m_shared->Wake();
    }

private:
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};

class SocketTcp final : public TcpPort {
public:
    // Returns without waiting for the peer; success or failure shows later in the connection's
    // state and error.
    std::unique_ptr<TcpConnection> Connect(const std::string& host, int port, double timeoutSeconds) override {
        return std::make_unique<SocketConnection>(host, port, timeoutSeconds);
    }
};

}  // namespace

std::unique_ptr<TcpPort> MakeSocketTcp() { return std::make_unique<SocketTcp>(); }

}  // namespace engine
