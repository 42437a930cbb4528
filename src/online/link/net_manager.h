// The one link to the game server. It sends named JSON messages in frames, collects the frames that
// arrive, hands each reply to the listeners of its name on the main thread, sends a heart beat every
// 10 s and marks the link down when an awaited reply does not come in time. The connection's own
// thread connects and reads; everything here runs on the main thread and never waits on the peer.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ports/tcp.h"
#include "engine/routine.h"
#include "online/link/data_package.h"
#include "online/link/i_recieve_from_server.h"
#include "online/link/message_text.h"
#include "tsl/ordered_map.h"

namespace online {

class NetManager : public engine::Object {
public:
    /// The link of the current runtime, made on first use.
    static NetManager& Instance();
    /// The link when one exists, else null (listeners that go away late ask this).
    static NetManager* Find();

    ~NetManager() override;

    /// Starts the dispatcher, the delivery, the connect routine and the heart beat, once; `serverAddress`
    /// is the game server's "host:port" (port 2511 unless given).
    void Start(std::string serverAddress);
    bool Started() const { return m_started; }

    // --- Sending ----------------------------------------------------------------------------------------
    /// Sends one message. Without network it is dropped silently; on a link that is down it is dropped
    /// and the link reconnects; an awaited name arms the reply watchdog.
    void SocketSend(std::string_view funcName, const MessageBody& funcValue);
    /// The same for a body that is JSON text already; counts every attempt in `i`.
    void SocketSend(std::string_view funcName, std::string_view funcValue);
    void SendBeatToServer();

    // --- Listeners -------------------------------------------------------------------------------------
    /// A listener registered twice under one name is called twice.
    void RegisterFromServer(IRecieveFromServer& ir, const std::string& funcName);
    /// Removes the first registration; also drops what was waiting for delivery to it under the name.
    void UnRegisterFromServer(IRecieveFromServer& ir, const std::string& funcName);
    /// The same without the log line for a name that has no list.
    void DeleteFromServer(IRecieveFromServer& ir, const std::string& funcName);

    // --- State -----------------------------------------------------------------------------------------
    /// Starts the connect routine (it acts one frame later); its id, for callers that wait for its end.
    std::uint64_t InitSocket();
    /// Closes the connection at once; the link is down.
    void SocketQuit();
    void SetIsInItFalse() { isInit = false; }
    bool ifIsInit() const { return isInit; }
    /// The TCP connection is open (the link is initialised and connected).
    bool IsConnected() const;
    /// The connection has given up (refused, timed out, closed) or there is none.
    bool ConnectionEnded() const;
    /// The machine reports a network.
    static bool NetworkReachable();

    // --- Fields the link keeps -----------------------------------------------------------------------------
    /// Developer switch: connect to the local test server (`serverIp`, port 2001) instead.
    bool useLocalServer = false;
    bool isIniting = false;
    bool isIpV6 = false;
    std::string serverIp;
    int port = 0;
    /// Text of the last frame handed over.
    std::string recvStr;
    bool isInit = false;
    static constexpr double TimeRate = 0.1;
    double tempTime = 0;
    /// Received texts in arrival order, waiting for the dispatcher.
    std::deque<std::string> msgList;
    /// The most texts that wait for the dispatcher. The game awaits a handful of replies at a time and
    /// dispatches every 0.1 s; a server that sends more than this meanwhile is flooding the link, which is
    /// dropped as for a frame of no length of this link. With frames of at most 30 KB, this holds the
    /// waiting texts under 32 MB.
    static constexpr std::size_t kMaxWaitingMessages = 1024;
    /// Attempts of the text-body send.
    int i = 0;
    /// An awaited reply is outstanding; one flag for every watched message.
    bool isNeedListen = false;
    double net_WaitTime = 3;

    /// Seconds between heart beats and between dispatch cycles.
    static constexpr double kHeartBeatSeconds = 10;
    static constexpr double kDispatchSeconds = 0.1;
    /// How long the connection's thread may take to find and reach the server.
    static constexpr double kConnectTimeoutSeconds = 10;

    /// The wait of an awaited message, 0 for one without a watchdog.
    static double AwaitedWait(std::string_view sentName);
    /// Whether a reply of this name clears the watchdog's flag.
    static bool IsAwaitedReply(std::string_view replyName);

    /// Frames still to be cut from the bytes that arrived (for tests).
    std::size_t BufferedBytes() const { return m_reader.Buffered(); }

private:
    struct WaitForSend {
        IRecieveFromServer* ir;
        std::string jd;
        std::string name;
    };

    engine::Routine ConnectRoutine();
    engine::Routine SendHeart();
    engine::Routine DistributionMessageFormList();
    engine::Routine Pump();
    engine::Routine SendEventListener(double wait);
    void SendFrame(std::string_view funcName, const std::string& text);
    void Receive();
    void Dispatch(const std::string& text);
    void NetUpdate(double deltaTime);
    bool Unregister(IRecieveFromServer& ir, const std::string& funcName);

    bool m_started = false;
    std::string m_serverAddress;
    std::unique_ptr<engine::TcpConnection> m_connection;
    FrameReader m_reader;
    tsl::ordered_map<std::string, std::vector<IRecieveFromServer*>> funcDict;
    std::deque<WaitForSend> waitforSend;
    std::vector<std::uint8_t> sendData;
};

}  // namespace online
