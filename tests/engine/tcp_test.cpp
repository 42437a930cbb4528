/*
 * Plays the far end of each connection with plain blocking sockets on loopback, while the
 * connection under test works in the background and is polled. A test opens a listener, connects
 * to the port it was given, accepts the peer's descriptor and waits for the Open state before it
 * sends. Drain hands over whatever has arrived so far, so the tests collect pieces until the
 * expected amount is there. Timed checks show that limits are kept and that closing does not
 * block.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/ports/machine.h"

namespace {

using Clock = std::chrono::steady_clock;
using State = engine::TcpConnection::State;
using Bytes = std::vector<std::uint8_t>;

Bytes Of(std::string_view text) { return Bytes(text.begin(), text.end()); }

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// A listening socket on a free loopback port, driven by the test as the peer.
class Listener {
public:
    // The port is left at zero, so the kernel picks a free one at bind and getsockname reads it
    // back. Once listen has run, the kernel completes handshakes by itself, so a client can
    // connect before Accept is called.
    explicit Listener(int backlog = 8) {
        m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_fd, backlog);
        socklen_t size = sizeof address;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
    }
    ~Listener() {
        if (m_fd >= 0) close(m_fd);
    }
    int Port() const { return m_port; }
    /// The next connection, or -1 when none comes within the time.
    int Accept(int milliseconds = 3000) {
        pollfd polled{m_fd, POLLIN, 0};
        // Polling first keeps accept4 from blocking for good when nobody connects; a timeout (0)
        // and an error (-1) both end as -1. The caller owns the returned descriptor and has to
        // close it.
        if (poll(&polled, 1, milliseconds) != 1) return -1;
        return accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
    }

private:
    int m_fd;
    int m_port;
};

/// A listener whose queue is full, so that a further connect waits for an answer that never comes.
class FullListener {
public:
    // On Linux a backlog of 0 still admits one waiting connection. The filler takes that place and
    // is never accepted, so later handshakes go unanswered. Its own blocking connect returns,
    // because the kernel completes it without an accept.
    FullListener() : m_listener(0) {
        m_filler = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(m_listener.Port()));
        connect(m_filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    ~FullListener() { close(m_filler); }
    int Port() const { return m_listener.Port(); }

private:
    Listener m_listener;
    int m_filler;
};

// The condition is evaluated once a round and not again after it holds, so callers may pass one
// with side effects, such as draining. The limit is looked at after a failed check, so a condition
// that already holds succeeds at once.
bool WaitFor(const std::function<bool()>& condition, double seconds = 5) {
    const auto start = Clock::now();
    while (!condition()) {
        if (SecondsSince(start) > seconds) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Returns fewer bytes than asked when the other side hangs up or recv fails, so a short stream
// shows up as a failed comparison. It has no timeout: a peer that stays open and silent blocks it.
Bytes ReadExactly(int fd, std::size_t count) {
    Bytes bytes(count);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = recv(fd, bytes.data() + got, count - got, 0);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

void SendAll(int fd, const Bytes& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a vanished peer into an error return; otherwise SIGPIPE
        // would end the whole test program. One send may take just part of the bytes, hence the
        // loop.
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

class TcpTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::TcpPort> tcp = engine::MakeSocketTcp();
};

TEST_F(TcpTest, BytesGoBothWaysInOrder) {
    Listener listener;
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        auto connection = tcp->Connect(host, listener.Port(), 5);
        // The refused text is left out of `expected`, so the comparison of the stream below also
        // proves that it was dropped and not queued for later.
        EXPECT_FALSE(connection->Send(Of("too early"))) << "a send before the connection is open is refused";
        const int peer = listener.Accept();
        ASSERT_GE(peer, 0) << host;
        ASSERT_TRUE(WaitFor([&] { return connection->GetState() == State::Open; })) << connection->Error();

        // Many small sends arrive as one stream, in order, and a large one whole.
        Bytes expected;
        for (int i = 0; i < 200; ++i) {
            const Bytes piece = Of("[" + std::to_string(i) + "]");
            ASSERT_TRUE(connection->Send(piece));
            expected.insert(expected.end(), piece.begin(), piece.end());
        }
        Bytes large(3 << 20);
        // Consecutive bytes differ, so a lost, doubled or swapped byte shifts the pattern and is
        // noticed.
        for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 7);
        ASSERT_TRUE(connection->Send(large));
        expected.insert(expected.end(), large.begin(), large.end());
        // SendAll blocks once the buffers are full. On a thread of its own it fills one direction
        // while the test reads the other, so neither has to wait for the other to finish.
        std::thread reply([&] {
            SendAll(peer, Of("心跳"));
            SendAll(peer, large);
        });
        EXPECT_EQ(ReadExactly(peer, expected.size()), expected);

        Bytes received;
        Bytes wanted = Of("心跳");
        wanted.insert(wanted.end(), large.begin(), large.end());
        EXPECT_TRUE(WaitFor([&] {
            // A drain may return nothing or cut the stream anywhere, even inside a character, so
            // pieces are appended and compared as a whole.
            const Bytes got = connection->Drain();
            received.insert(received.end(), got.begin(), got.end());
            return received.size() >= wanted.size();
        }));
        // The thread still uses `peer`, so it must be finished before the descriptor is closed.
        reply.join();
        EXPECT_EQ(received, wanted);
        EXPECT_EQ(connection->GetState(), State::Open);
        close(peer);
    }
}

TEST_F(TcpTest, APeerThatKeepsSendingWaitsWhileTheHeldBytesAreUndrained) {
    Listener listener;
    auto connection = tcp->Connect("127.0.0.1", listener.Port(), 5);
    const int peer = listener.Accept();
    ASSERT_GE(peer, 0);
    Bytes flood(8 << 20);
    // The first term repeats after 256 bytes; the second adds one for each 64 KiB block, so a
    // missing or swapped block shows too. Byte 0 is 0 and byte 65536 is 1.
    for (std::size_t i = 0; i < flood.size(); ++i) flood[i] = static_cast<std::uint8_t>(i * 13 + (i >> 16));
    std::thread sender([&] {
        SendAll(peer, flood);
        close(peer);
    });
    // Undrained for a while, the connection holds no more than its cap; the rest waits with the peer.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Bytes received = connection->Drain();
    // Equality, not just an upper bound: the pause must be long enough for the connection to fill
    // up to its cap, and the flood must be larger than that cap.
    EXPECT_EQ(received.size(), engine::kMaxTcpHeldBytes);
    // Drained, it reads on to the end, in order, and then sees the hang-up.
    EXPECT_TRUE(WaitFor(
        [&] {
            const Bytes got = connection->Drain();
            EXPECT_LE(got.size(), engine::kMaxTcpHeldBytes);
            received.insert(received.end(), got.begin(), got.end());
            // Both parts are needed: the bytes may be complete a moment before the hang-up is
            // noticed.
            return received.size() >= flood.size() && connection->GetState() == State::Closed;
        },
        20));
    sender.join();
    EXPECT_EQ(received, flood);
}

TEST_F(TcpTest, APeerThatClosesMidStreamLeavesWhatItSent) {
    Listener listener;
    auto connection = tcp->Connect("127.0.0.1", listener.Port(), 5);
    const int peer = listener.Accept();
    ASSERT_GE(peer, 0);
    SendAll(peer, Of("{\"name\":\"rank_list\",\"bo"));
    close(peer);
    // The state turns Closed while received bytes are still held, so a caller has to drain once
    // more after seeing it or lose the tail.
    ASSERT_TRUE(WaitFor([&] { return connection->GetState() == State::Closed; }));
    EXPECT_EQ(connection->Drain(), Of("{\"name\":\"rank_list\",\"bo"));
    EXPECT_NE(connection->Error().find("closed the connection"), std::string::npos) << connection->Error();
    EXPECT_FALSE(connection->Send(Of("more")));
    EXPECT_TRUE(connection->Drain().empty());
}

TEST_F(TcpTest, FailingToConnectSaysWhy) {
    int closedPort;
    {
        // The listener lives just long enough to learn a port number; after its scope nothing
        // listens there and the kernel refuses a connect at once.
        Listener gone;
        closedPort = gone.Port();
    }
    auto refused = tcp->Connect("127.0.0.1", closedPort, 5);
    ASSERT_TRUE(WaitFor([&] { return refused->GetState() == State::Closed; }));
    EXPECT_NE(refused->Error().find("refused"), std::string::npos) << refused->Error();

    FullListener full;
    const auto start = Clock::now();
    auto slow = tcp->Connect("127.0.0.1", full.Port(), 0.3);
    ASSERT_TRUE(WaitFor([&] { return slow->GetState() == State::Closed; }));
    // The lower bound shows that the 0.3 seconds were really waited out and that the failure was
    // not an immediate one.
    EXPECT_GT(SecondsSince(start), 0.25);
    EXPECT_NE(slow->Error().find("timed out"), std::string::npos) << slow->Error();

    // Ports end at 65535; cut to 16 bits, 70000 would silently become 4464. The connection is
    // already Closed when returned, so no waiting is needed, and the reason is in its error.
    auto badPort = tcp->Connect("127.0.0.1", 70000, 5);
    EXPECT_EQ(badPort->GetState(), State::Closed);
    EXPECT_FALSE(badPort->Error().empty());
}

TEST_F(TcpTest, CloseNeverWaitsOnThePeer) {
    // While connecting to a server that never answers.
    FullListener full;
    auto connecting = tcp->Connect("127.0.0.1", full.Port(), 30);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(connecting->GetState(), State::Connecting);
    auto start = Clock::now();
    connecting->Close();
    EXPECT_EQ(connecting->GetState(), State::Closed);
    EXPECT_EQ(connecting->Error(), "closed");
    // The reset is inside the timed stretch, because a destructor that waited for the pending
    // connect could take up to the 30 seconds allowed above.
    connecting.reset();
    EXPECT_LT(SecondsSince(start), 0.5);

    // And while open to a peer that reads nothing, with more queued than the socket takes.
    Listener listener;
    auto open = tcp->Connect("127.0.0.1", listener.Port(), 5);
    const int peer = listener.Accept();
    ASSERT_TRUE(WaitFor([&] { return open->GetState() == State::Open; }));
    // A true result means the bytes were queued, not delivered: 32 MiB are accepted although the
    // peer reads none of them.
    ASSERT_TRUE(open->Send(Bytes(32 << 20, 1)));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    start = Clock::now();
    open->Close();
    EXPECT_FALSE(open->Send(Of("after")));
    open.reset();
    EXPECT_LT(SecondsSince(start), 0.5);
    close(peer);

    // A connection dropped while it waits for a name does not wait for the answer either.
    start = Clock::now();
    tcp->Connect("localhost", listener.Port(), 5).reset();
    EXPECT_LT(SecondsSince(start), 0.5);
}

TEST_F(TcpTest, ThePeerSeesWhatWasQueuedJustBeforeClose) {
    Listener listener;
    auto connection = tcp->Connect("127.0.0.1", listener.Port(), 5);
    const int peer = listener.Accept();
    ASSERT_TRUE(WaitFor([&] { return connection->GetState() == State::Open; }));
    ASSERT_TRUE(connection->Send(Of("bye")));
    connection->Close();
    connection.reset();
    // Asking for 16 bytes makes the read run on to the end of the stream, so this checks both that
    // "bye" was delivered and that the connection was then shut.
    EXPECT_EQ(ReadExactly(peer, 16), Of("bye"));
    close(peer);
}

}  // namespace
