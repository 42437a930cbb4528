#include "standins/game_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "standins/rank_store.h"

namespace standins {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kHeader = 5;
constexpr std::size_t kMaxFrame = 30720;
constexpr std::uint8_t kServerFrameType = 1;
/// Clients served at once: the game holds one link. More wait in the listener's queue, costing no handle.
constexpr std::size_t kMaxClients = 8;
/// Replies held for a client that does not read them. Past this its requests are not read either, so a
/// client that asks without end while reading nothing cannot grow the server.
constexpr std::size_t kMaxPendingReply = 1024 * 1024;
/// How long accepting pauses when the process has no file handle left: the listener stays ready, and
/// trying again at once would only spin.
constexpr int kAcceptPauseMilliseconds = 200;

std::vector<std::uint8_t> Frame(const std::string& text) {
    const auto length = static_cast<std::uint32_t>(kHeader + text.size());
    std::vector<std::uint8_t> frame;
    for (int shift = 0; shift < 32; shift += 8) frame.push_back(static_cast<std::uint8_t>(length >> shift));
    frame.push_back(kServerFrameType);
    frame.insert(frame.end(), text.begin(), text.end());
    return frame;
}

struct Client {
    int fd = -1;
    std::vector<std::uint8_t> in;
    std::vector<std::uint8_t> out;
};

std::string Text(const Json& body, const char* key) {
    const auto found = body.find(key);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

double Number(const Json& body, const char* key) {
    const auto found = body.find(key);
    return found != body.end() && found->is_number() ? found->get<double>() : 0.0;
}

/// "report_user_plat_s3" gives 3; other names nothing.
std::optional<int> ScenarioSeason(const std::string& name) {
    static constexpr std::string_view kPrefix = "report_user_plat_s";
    if (!name.starts_with(kPrefix) || name.size() != kPrefix.size() + 1) return std::nullopt;
    const char digit = name.back();
    if (digit < '1' || digit > '7') return std::nullopt;
    return digit - '0';
}

}  // namespace

struct GameServer::State {
    State(std::filesystem::path file, int season) : store(std::move(file), season) {}
    ~State() {
        for (auto& client : clients) close(client.fd);
        if (listener >= 0) close(listener);
        if (wake >= 0) close(wake);
    }

    /// The reply to one message, if it has one.
    std::optional<std::string> Answer(const std::string& name, const Json& body) {
        if (name == "heart_beat") return R"(["heart_beat_rsp"])";
        if (name == "get_current_progress") return R"(["project_rsp"])";
        const std::string openid = Text(body, "openid");
        if (name == "get_user_ranklist" || name == "get_user_ranklist_last") {
            const bool last = name == "get_user_ranklist_last";
            return Json::array({name + "_rsp", Json::parse(store.LifeList(openid, last))}).dump();
        }
        if (name == "report_user_data_qualifying_plat") {
            store.ReportLife(openid, Text(body, "name"), Text(body, "province"), static_cast<int>(Number(body, "age")),
                             Number(body, "money"), static_cast<int>(Number(body, "curIntegral")));
            return std::nullopt;
        }
        if (const auto season = ScenarioSeason(name)) {
            std::optional<double> value;
            if (body.contains("value")) value = Number(body, "value");
            store.ReportScenario(*season, openid, Text(body, "name"), Text(body, "province"), value);
            return Json::array(
                       {"user_plat_rsp_s" + std::to_string(*season), Json::parse(store.ScenarioList(*season, openid))})
                .dump();
        }
        return std::nullopt;
    }

    /// Cuts the client's frames and queues the answers while its replies have room; false when the client
    /// sent no frame of this link.
    bool Serve(Client& client) {
        while (client.in.size() >= 4 && client.out.size() < kMaxPendingReply) {
            const std::uint32_t length =
                client.in[0] | client.in[1] << 8 | client.in[2] << 16 | static_cast<std::uint32_t>(client.in[3]) << 24;
            if (length < kHeader || length > kMaxFrame) return false;
            if (client.in.size() < length) break;
            const std::string text(client.in.begin() + kHeader, client.in.begin() + length);
            client.in.erase(client.in.begin(), client.in.begin() + length);
            const auto message = Json::parse(text, nullptr, false);
            if (!message.is_array() || message.empty() || !message[0].is_string()) continue;
            const Json body = message.size() > 1 && message[1].is_object() ? message[1] : Json::object();
            if (const auto reply = Answer(message[0].get<std::string>(), body)) {
                const auto frame = Frame(*reply);
                client.out.insert(client.out.end(), frame.begin(), frame.end());
            }
        }
        return true;
    }

    RankStore store;
    int listener = -1;
    int wake = -1;
    std::vector<Client> clients;
};

namespace {

bool Flush(Client& client) {
    while (!client.out.empty()) {
        const ssize_t sent = send(client.fd, client.out.data(), client.out.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        client.out.erase(client.out.begin(), client.out.begin() + sent);
    }
    return true;
}

bool Read(Client& client) {
    std::uint8_t buffer[16384];
    const ssize_t got = recv(client.fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got > 0) {
        client.in.insert(client.in.end(), buffer, buffer + got);
        return true;
    }
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
}

void Run(GameServer::State* state);

}  // namespace

GameServer::GameServer(std::filesystem::path storeFile, int season)
    : m_state(std::make_unique<State>(std::move(storeFile), season)) {
    auto& s = *m_state;
    s.wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    s.listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (s.wake < 0 || s.listener < 0 || bind(s.listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(s.listener, 8) != 0 || getsockname(s.listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        engine::Log().warn("stand-in game server: cannot listen: {}", std::strerror(errno));
        return;
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([state = m_state.get()] { Run(state); });
}

GameServer::~GameServer() {
    if (m_thread.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t ignored = write(m_state->wake, &one, sizeof one);
        m_thread.join();
    }
}

namespace {

/// The events to wait for on a client: its requests while its replies are read, and room for them.
short ClientEvents(const Client& client) {
    return static_cast<short>((client.out.size() < kMaxPendingReply ? POLLIN : 0) | (client.out.empty() ? 0 : POLLOUT));
}

void Run(GameServer::State* state) {
    using Clock = std::chrono::steady_clock;
    auto& s = *state;
    Clock::time_point acceptAgain{};
    for (;;) {
        // The listener is left out of the wait while the clients are at their most, or for a pause
        // after accepting failed for want of a file handle.
        const bool pausing = Clock::now() < acceptAgain;
        const bool accepting = s.clients.size() < kMaxClients && !pausing;
        std::vector<pollfd> polled{{s.wake, POLLIN, 0}, {accepting ? s.listener : -1, POLLIN, 0}};
        for (const auto& client : s.clients) polled.push_back({client.fd, ClientEvents(client), 0});
        const int timeout = pausing ? kAcceptPauseMilliseconds : -1;
        if (poll(polled.data(), polled.size(), timeout) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (polled[0].revents != 0) return;
        const std::size_t polledClients = s.clients.size();
        if (polled[1].revents & POLLIN) {
            const int fd = accept4(s.listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd >= 0) {
                s.clients.push_back({fd, {}, {}});
            } else if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                acceptAgain = Clock::now() + std::chrono::milliseconds(kAcceptPauseMilliseconds);
            }
        }
        for (std::size_t i = 0; i < polledClients; ++i) {
            auto& client = s.clients[i];
            const short events = polled[i + 2].revents;
            bool keep = true;
            if ((events & (POLLIN | POLLHUP | POLLERR)) && client.out.size() < kMaxPendingReply)
                keep = Read(client);
            else if (events & (POLLHUP | POLLERR))
                keep = false;
            if (keep) keep = s.Serve(client);
            if (keep && !client.out.empty()) keep = Flush(client);
            // Requests that waited for room in the replies are answered as it comes.
            if (keep) keep = s.Serve(client);
            if (!keep) client.fd = (close(client.fd), -1);
        }
        std::erase_if(s.clients, [](const Client& client) { return client.fd < 0; });
    }
}

}  // namespace

}  // namespace standins
