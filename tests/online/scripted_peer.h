// A game server played by the test over raw loopback sockets. It shares no code with the link: frames
// are built and read here byte by byte, so a fault in the game's framing cannot hide in both.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace test {

using Bytes = std::vector<std::uint8_t>;

/// A frame as the server sends it: length of the whole frame (little-endian), a type byte, the text.
inline Bytes PeerFrame(std::string_view text, std::uint8_t type = 1) {
    const std::uint32_t length = static_cast<std::uint32_t>(text.size() + 5);
    Bytes frame{static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24), type};
    frame.insert(frame.end(), text.begin(), text.end());
    return frame;
}

inline Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class ScriptedPeer {
public:
    ScriptedPeer() {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_listener, 8);
        socklen_t size = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
    }
    ~ScriptedPeer() {
        DropClient();
        close(m_listener);
    }
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    int Port() const { return m_port; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(m_port); }

    /// Takes a waiting connection, if one came; the earlier one is closed. Gives whether one did.
    bool TryAccept() {
        pollfd polled{m_listener, POLLIN, 0};
        if (poll(&polled, 1, 0) <= 0) return false;
        DropClient();
        m_client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        ++m_accepted;
        m_received.clear();
        return m_client >= 0;
    }
    int Accepted() const { return m_accepted; }
    bool HasClient() const { return m_client >= 0; }

    /// Reads whatever the game sent so far.
    const Bytes& Received() {
        if (m_client < 0) return m_received;
        for (;;) {
            std::uint8_t buffer[4096];
            const ssize_t got = recv(m_client, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got <= 0) break;
            m_received.insert(m_received.end(), buffer, buffer + got);
        }
        return m_received;
    }
    /// The texts of the whole frames received so far, read from the raw bytes.
    std::vector<std::string> ReceivedTexts() {
        const Bytes& bytes = Received();
        std::vector<std::string> texts;
        std::size_t at = 0;
        while (bytes.size() - at >= 5) {
            const std::uint32_t length =
                bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
            if (length < 5 || bytes.size() - at < length) break;
            texts.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at + 5),
                               bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
            at += length;
        }
        return texts;
    }
    void ClearReceived() {
        Received();
        m_received.clear();
    }

    void Send(const Bytes& bytes) {
        if (m_client >= 0) ::send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    /// Sends what the socket takes now without waiting; gives how many bytes went.
    std::size_t Offer(const Bytes& bytes) {
        if (m_client < 0) return 0;
        const ssize_t sent = ::send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        return sent > 0 ? static_cast<std::size_t>(sent) : 0;
    }
    void DropClient() {
        if (m_client >= 0) close(m_client);
        m_client = -1;
    }

private:
    int m_listener = -1;
    int m_client = -1;
    int m_port = 0;
    int m_accepted = 0;
    Bytes m_received;
};

}  // namespace test
