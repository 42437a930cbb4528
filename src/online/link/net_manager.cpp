/*
 * Keeps one connection to the game server, sends named messages over it and hands replies to the
 * listeners registered for their names. Pump moves received bytes through the frame reader into
 * msgList; a second routine dispatches these texts into waitforSend, and NetUpdate delivers them
 * from there. isInit says that a connection has been made and not lost, isNeedListen that an
 * awaited reply is still due. Start launches the routines once, and a lost link is replaced
 * through InitSocket, which does nothing while isInit is set.
 */
#include "online/link/net_manager.h"

#include <algorithm>
#include <exception>

#include "engine/log.h"
#include "engine/runtime.h"
#include "foundation/stream/json_tools.h"
#include "online/link/server_address.h"

namespace online {

namespace {

/// The messages that expect a reply, how long it may take, and the reply's name.
struct Awaited {
    std::string_view sent;
    double wait;
    std::string_view reply;
};

constexpr Awaited kAwaited[] = {
    {"get_user_ranklist", 10, "get_user_ranklist_rsp"},
    {"get_user_ranklist_last", 10, "get_user_ranklist_last_rsp"},
    {"report_user_plat_s1", 10, "user_plat_rsp_s1"},
    {"report_user_plat_s2", 10, "user_plat_rsp_s2"},
    {"report_user_plat_s3", 10, "user_plat_rsp_s3"},
    {"report_user_plat_s4", 10, "user_plat_rsp_s4"},
    {"heart_beat", 3, "heart_beat_rsp"},
    {"get_current_progress", 3, "project_rsp"},
};

// Holds the link by pointer and creates it when the runtime is first asked for this single.
struct Holder {
    std::unique_ptr<NetManager> link = std::make_unique<NetManager>();
};

engine::Runtime& Rt() { return engine::Runtime::Current(); }

}  // namespace

NetManager& NetManager::Instance() { return *Rt().Single<Holder>().link; }

// Looks without creating, for callers that may run when there is no runtime or no link; Instance()
// would make one.
NetManager* NetManager::Find() {
    if (!engine::Runtime::Exists() || !Rt().HasSingle<Holder>()) return nullptr;
    return Rt().Single<Holder>().link.get();
}

NetManager::~NetManager() {
    // The quit handler captures this, so it must be removed before the object goes. The runtime
    // may already be gone by then, hence the test.
    if (engine::Runtime::Exists()) Rt().onQuit.RemoveAll(this);
    SocketQuit();
}

// 0 means that no reply is expected, and SendFrame then starts no watchdog: "heart_beat" gives 3,
// a name outside the table 0.
double NetManager::AwaitedWait(std::string_view sentName) {
    for (const auto& awaited : kAwaited)
        if (awaited.sent == sentName) return awaited.wait;
    return 0;
}

bool NetManager::IsAwaitedReply(std::string_view replyName) {
    return std::ranges::any_of(kAwaited, [&](const Awaited& awaited) { return awaited.reply == replyName; });
}

bool NetManager::NetworkReachable() {
    const auto& reachability = Rt().GetPorts().reachability;
    // Without a reachability port the network counts as unreachable, so nothing connects or sends.
    return reachability && reachability->Current() != engine::Reachability::Kind::NotReachable;
}

void NetManager::Start(std::string serverAddress) {
    if (m_started) return;
    m_started = true;
    m_serverAddress = std::move(serverAddress);
    auto& routines = Rt().Routines();
    routines.Start(*this, DistributionMessageFormList(), "link dispatch");
    routines.Start(*this, Pump(), "link delivery");
    InitSocket();
    routines.Start(*this, SendHeart(), "link heart beat");
    // Quitting closes the connection at once; its thread ends without waiting on the peer.
    Rt().onQuit.Add([this] { SocketQuit(); }, this, "link");
}

std::uint64_t NetManager::InitSocket() { return Rt().Routines().Start(*this, ConnectRoutine(), "link connect"); }

// Stricter than isInit, which is already true while the connection is still being opened.
bool NetManager::IsConnected() const {
    return isInit && m_connection && m_connection->GetState() == engine::TcpConnection::State::Open;
}

bool NetManager::ConnectionEnded() const {
    return !m_connection || m_connection->GetState() == engine::TcpConnection::State::Closed;
}

engine::Routine NetManager::ConnectRoutine() {
    // The conditions are tested after this wait, so when several callers ask in one frame, the
    // first routine connects and the others see isInit and stop. A caller that wants a new
    // connection must therefore clear isInit first.
    co_await engine::NextFrame{};
    if (!NetworkReachable() || isIniting || isInit) co_return;
    isIniting = true;
    try {
        // Closes the old connection and empties the frame reader; half a frame left over from it
        // would otherwise be joined to the new connection's first bytes.
        SocketQuit();
        const auto address = useLocalServer ? ParseServerAddress(serverIp, kLocalServerPort)
                                            : ParseServerAddress(m_serverAddress, kGameServerPort);
        if (!address) throw std::runtime_error("no game server address: '" + m_serverAddress + "'");
        if (!Rt().GetPorts().tcp) throw std::runtime_error("this machine has no sockets");
        port = address->port;
        // The port has been split off by now, so a colon left in the host means an IPv6 address.
        isIpV6 = address->host.find(':') != std::string::npos;
        // The connection's own thread resolves the name and connects; this frame does not wait for it.
        m_connection = Rt().GetPorts().tcp->Connect(address->host, address->port, kConnectTimeoutSeconds);
        // Replies awaited on the old connection will not come on this one, so a watchdog still
        // waiting for them should not reconnect again.
        isNeedListen = false;
        isInit = true;
    } catch (const std::exception& error) {
        engine::Log().warn("{}", error.what());
    }
    isIniting = false;
}

// May be called repeatedly and with no connection. Texts already in msgList are kept; they are
// dispatched once isInit is true again.
void NetManager::SocketQuit() {
    if (m_connection) {
        m_connection->Close();
        m_connection.reset();
    }
    m_reader.Clear();
    isInit = false;
}

void NetManager::SocketSend(std::string_view funcName, const MessageBody& funcValue) {
    if (!NetworkReachable()) return;
    SendFrame(funcName, MessageText(funcName, funcValue));
}

void NetManager::SocketSend(std::string_view funcName, std::string_view funcValue) {
    if (!NetworkReachable()) return;
    const std::string text = JsonTools::StrToJson(funcName, funcValue);
    const bool wasDown = !IsConnected();
    SendFrame(funcName, text);
    // Warns only if the link was open before and was lost during this send. If it was down
    // beforehand, SendFrame has already logged the reconnect.
    if (!wasDown && !IsConnected()) engine::Log().warn("{}fail to send ： {}", i, text);
    ++i;
}

// Being an awaited message, the beat also tests the link: without an awaited reply within 3
// seconds, the watchdog reconnects.
void NetManager::SendBeatToServer() { SocketSend("heart_beat", MessageBody{}); }

void NetManager::SendFrame(std::string_view funcName, const std::string& text) {
    sendData = GetDataPackage(text);
    if (!IsConnected()) {
        engine::Log().info("重新建立链接");
        // Has to be cleared before InitSocket, or ConnectRoutine would return without connecting.
        // The frame itself is not sent on this path.
        isInit = false;
        InitSocket();
        return;
    }
    if (const double wait = AwaitedWait(funcName); wait > 0) {
        // Raised before sending, so that the watchdog also covers a send that fails: it finds the
        // flag still set and reconnects.
        isNeedListen = true;
        net_WaitTime = wait;
        Rt().Routines().Start(*this, SendEventListener(wait), "link watchdog");
    }
    // A peer that has gone is a failed send, never the end of the process.
    if (!m_connection->Send(sendData)) {
        // No reconnect is started here. The next send finds the link down and does it.
        isInit = false;
        engine::Log().warn("断线{}", m_connection->Error());
    }
}

engine::Routine NetManager::SendEventListener(double wait) {
    co_await engine::Seconds{wait};
    // One flag serves all awaited messages, so any awaited reply that arrives in time clears it.
    if (!isNeedListen) co_return;
    isInit = false;
    InitSocket();
}

engine::Routine NetManager::SendHeart() {
    for (;;) {
        co_await engine::Seconds{kHeartBeatSeconds};
        if (isInit) SendBeatToServer();
    }
}

// The bytes that the connection's thread received, cut into frames, and the deliveries that are due.
engine::Routine NetManager::Pump() {
    for (;;) {
        co_await engine::NextFrame{};
        Receive();
        NetUpdate(Rt().DeltaTime());
    }
}

void NetManager::Receive() {
    if (!m_connection) return;
    // Read before draining. If the connection closes between the two steps, this frame still
    // treats it as open and the next one drains again, so the last bytes are not lost.
    const bool ended = m_connection->GetState() == engine::TcpConnection::State::Closed;
    std::vector<std::string> texts;
    if (m_reader.Feed(m_connection->Drain(), texts) == FrameReader::Result::BadLength) {
        engine::Log().warn("帧长度不对：{}，丢弃缓冲并断开", m_reader.BadLengthSeen());
        // Frames completed ahead of the bad length are valid and still go to the queue. After it
        // there is no way to find where the next frame starts, so the connection is given up.
        for (auto& text : texts) msgList.push_back(std::move(text));
        SocketQuit();
        return;
    }
    for (auto& text : texts) {
        // Bounds the memory that undispatched messages can take, for instance when the server
        // sends faster than the dispatch routine runs. Those already queued stay.
        if (msgList.size() >= kMaxWaitingMessages) {
            engine::Log().warn("服务器发来的消息过多（{} 条未分发），丢弃其余并断开", msgList.size());
            SocketQuit();
            return;
        }
        recvStr = text;
        msgList.push_back(std::move(text));
    }
    if (ended) {
        engine::Log().info("链接已断开：{}", m_connection->Error());
        SocketQuit();
    }
}

engine::Routine NetManager::DistributionMessageFormList() {
    for (;;) {
        if (isInit) {
            while (!msgList.empty()) {
                // Taken out of the queue before Dispatch runs, so each text is dispatched once.
                const std::string text = std::move(msgList.front());
                msgList.pop_front();
                Dispatch(text);
            }
        }
        co_await engine::Seconds{kDispatchSeconds};
    }
}

void NetManager::Dispatch(const std::string& text) {
    const auto message = ReadServerMessage(text);
    if (!message) {
        engine::Log().warn("收到无法识别的消息，已丢弃：{}", text);
        return;
    }
    // Done before the listeners are looked up: a reply that nobody listens to still proves that
    // the server answered.
    if (IsAwaitedReply(message->name)) isNeedListen = false;
    const auto listeners = funcDict.find(message->name);
    if (listeners == funcDict.end()) return;
    // Listeners are only queued here and are called later from NetUpdate. Each entry has its own
    // copy of the body and keeps the name, by which NetUpdate checks that the listener is still
    // registered.
    for (auto* ir : listeners->second) waitforSend.push_back({ir, message->body, message->name});
}

void NetManager::NetUpdate(double deltaTime) {
    tempTime += deltaTime;
    if (tempTime <= TimeRate) return;
    // A listener may register, unregister or send while it hears its reply; take the queue first.
    auto due = std::exchange(waitforSend, {});
    while (!due.empty()) {
        const WaitForSend next = std::move(due.front());
        due.pop_front();
        try {
            // Replies queued during this call go to the new waitforSend and wait for a later pass.
            // An exception ends this one delivery, and the remaining ones continue.
            next.ir->OnRecieve(next.jd);
        } catch (const std::exception& error) {
            engine::Log().warn("not exit{}", error.what());
        }
        // A listener that left during this delivery gets nothing more of it.
        std::erase_if(due, [&](const WaitForSend& w) {
            const auto found = funcDict.find(w.name);
            return found == funcDict.end() || std::ranges::find(found->second, w.ir) == found->second.end();
        });
    }
    // Subtracting instead of zeroing keeps the surplus time, so the average rate holds when frames
    // do not divide it evenly.
    tempTime -= TimeRate;
}

// Stores a plain pointer, so the listener must unregister each name before it is destroyed.
// Registering twice under one name delivers each reply twice.
void NetManager::RegisterFromServer(IRecieveFromServer& ir, const std::string& funcName) {
    funcDict[funcName].push_back(&ir);
}

// Removes one registration. The result tells whether the name has an entry at all, not whether
// this listener was in it; a list that becomes empty stays and still gives true.
bool NetManager::Unregister(IRecieveFromServer& ir, const std::string& funcName) {
    const auto found = funcDict.find(funcName);
    if (found == funcDict.end()) return false;
    auto& list = funcDict[funcName];
    if (const auto it = std::ranges::find(list, &ir); it != list.end()) list.erase(it);
    // Queued deliveries are dropped only with the listener's last registration for the name, so no
    // queued entry keeps a pointer to a listener that has left.
    if (std::ranges::find(list, &ir) == list.end())
        std::erase_if(waitforSend, [&](const WaitForSend& w) { return w.ir == &ir && w.name == funcName; });
    return true;
}

void NetManager::UnRegisterFromServer(IRecieveFromServer& ir, const std::string& funcName) {
    if (!Unregister(ir, funcName)) engine::Log().info("{} no regisrer {}", static_cast<void*>(&ir), funcName);
}

// Same removal as UnRegisterFromServer, but silent when the name has no entry.
void NetManager::DeleteFromServer(IRecieveFromServer& ir, const std::string& funcName) { Unregister(ir, funcName); }

}  // namespace online
