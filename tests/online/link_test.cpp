// The link against a scripted game server on a loopback socket: what goes out byte for byte, how
// replies come back to listeners however the bytes arrive, and what a silent, closing or raving peer
// does to the link. No frame may wait on the network.
#include <gtest/gtest.h>

#include "engine/ports/local.h"
#include "link_fixture.h"

namespace {

using test::Bytes;
using test::Ear;
using test::LinkTest;
using test::PeerFrame;

// Drives the NetManager singleton through whole exchanges with a scripted peer. The fixture's
// Frame steps the game clock, runs the runtime and gives the sockets a little real time, so waits
// are in game seconds while each frame's real duration is checked at the end. Connect comes first
// in tests that need an open link; ifIsInit then tells whether the link is up in its own view, and
// the peer's count of accepted connections shows reconnects. Listeners are locals registered by
// reference, so the tests unregister them before they go out of scope.
const std::string kReply = R"(["get_user_ranklist_rsp",{"err":"ok","userNo":-1,"ranklist":[]}])";
const std::string kReplyBody = R"({"err":"ok","userNo":-1,"ranklist":[]})";

TEST_F(LinkTest, SendsAHeartBeatEveryTenSecondsOnceInitialised) {
    Connect();
    const Bytes heartBeat{19, 0, 0, 0, 2, '[', '"', 'h', 'e', 'a', 'r', 't', '_', 'b', 'e', 'a', 't', '"', ']'};
    // Eleven seconds leave one second of slack over the ten-second beat.
    ASSERT_TRUE(RunUntil([&] { return peer.Received().size() >= 19; }, 11));
    EXPECT_EQ(peer.Received(), heartBeat);
    // The peer answers; the second beat follows ten seconds after the first.
    peer.Send(PeerFrame(R"(["heart_beat_rsp"])"));
    // Emptying the record lets the next checks see the second beat alone: nothing for nine
    // seconds, then 19 bytes within two more. Without the answer above, the beat's three-second
    // wait would run out and restart the link.
    peer.ClearReceived();
    Run(9);
    EXPECT_TRUE(peer.Received().empty());
    ASSERT_TRUE(RunUntil([&] { return peer.Received().size() >= 19; }, 2));
    EXPECT_TRUE(Link().ifIsInit());
}

TEST_F(LinkTest, RepliesReachTheirListenersWhereverTheBytesAreCut) {
    Connect();
    Ear ear, twice, other;
    Link().RegisterFromServer(ear, "get_user_ranklist_rsp");
    Link().RegisterFromServer(twice, "get_user_ranklist_rsp");
    // A second registration is not merged with the first: two replies reach this listener four
    // times.
    Link().RegisterFromServer(twice, "get_user_ranklist_rsp");
    // This name shares its beginning with the reply's name, so hearing nothing shows that names
    // are matched whole.
    Link().RegisterFromServer(other, "get_user_ranklist_last_rsp");
    const Bytes stream = test::Join({PeerFrame(kReply), PeerFrame(R"(["nobody_listens",{"a":1}])"),
                                     PeerFrame(R"(["get_user_ranklist_rsp","{\"err\":\"no\"}"])")});
    for (const auto byte : stream) {
        peer.Send({byte});
        Frame();
    }
    ASSERT_TRUE(RunUntil([&] { return ear.heard.size() == 2; }));
    // The extra frames give any duplicate delivery time to show up before the counts are compared.
    Run(0.3);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{kReplyBody, R"({"err":"no"})"}));
    EXPECT_EQ(twice.heard.size(), 4u);
    EXPECT_TRUE(other.heard.empty());
    Link().UnRegisterFromServer(ear, "get_user_ranklist_rsp");
    Link().UnRegisterFromServer(twice, "get_user_ranklist_rsp");
    Link().UnRegisterFromServer(twice, "get_user_ranklist_rsp");
    Link().UnRegisterFromServer(other, "get_user_ranklist_last_rsp");
}

TEST_F(LinkTest, GarbageIsDroppedAndDispatchGoesOn) {
    Connect();
    Ear ear;
    Link().RegisterFromServer(ear, "get_user_ranklist_rsp");
    // All three frames have valid lengths, so only the contents of the first two are bad. They are
    // skipped one by one and the link stays up, unlike after a bad length.
    peer.Send(test::Join({PeerFrame("not json at all"), PeerFrame(R"(["heart_beat_rsp",7])"), PeerFrame(kReply)}));
    ASSERT_TRUE(RunUntil([&] { return !ear.heard.empty(); }));
    EXPECT_EQ(ear.heard, std::vector<std::string>{kReplyBody});
    EXPECT_TRUE(Link().ifIsInit());
    Link().UnRegisterFromServer(ear, "get_user_ranklist_rsp");
}

TEST_F(LinkTest, AListenerThatFailsDoesNotStopTheOthers) {
    struct Failing final : online::IRecieveFromServer {
        void OnRecieve(const std::string&) override { throw std::runtime_error("row template missing"); }
    } failing;
    Ear ear;
    Connect();
    // The failing listener is registered ahead of the other one. The fixture also reports every
    // failure the runtime has recorded, so the exception must not end up there either.
    Link().RegisterFromServer(failing, "get_user_ranklist_rsp");
    Link().RegisterFromServer(ear, "get_user_ranklist_rsp");
    peer.Send(PeerFrame(kReply));
    EXPECT_TRUE(RunUntil([&] { return ear.heard.size() == 1; }));
    Link().UnRegisterFromServer(failing, "get_user_ranklist_rsp");
    Link().UnRegisterFromServer(ear, "get_user_ranklist_rsp");
}

TEST_F(LinkTest, AnOversizedFrameQuitsTheLink) {
    Connect();
    Ear ear;
    Link().RegisterFromServer(ear, "get_user_ranklist_rsp");
    Bytes huge = PeerFrame(kReply);
    // The second length byte is worth 256 each, so 0x78 adds 30720 to the frame's real 69 bytes
    // and the header claims 30789, over the limit.
    huge[1] = 0x78;  // 30720 + some: no frame of this link
    peer.Send(huge);
    ASSERT_TRUE(RunUntil([&] { return !Link().ifIsInit(); }));
    Run(0.5);
    EXPECT_TRUE(ear.heard.empty());
    EXPECT_EQ(Link().BufferedBytes(), 0u);
    Link().UnRegisterFromServer(ear, "get_user_ranklist_rsp");
}

TEST_F(LinkTest, APeerThatKeepsSendingIsCutOffAndNothingGrowsMeanwhile) {
    Connect();
    Ear ear;
    Link().RegisterFromServer(ear, "heart_beat_rsp");
    Bytes flood;
    // The block is built from whole 23-byte frames, so it is the amount that overwhelms the link
    // and not a bad length.
    while (flood.size() < 256 * 1024) {
        const Bytes frame = PeerFrame(R"(["heart_beat_rsp"])");
        flood.insert(flood.end(), frame.begin(), frame.end());
    }
    std::size_t offered = 0, mostWaiting = 0;
    // The loop ends as soon as the link gives up, and after 120 frames, two game seconds, at the
    // latest.
    for (int frame = 0; frame < 120 && Link().ifIsInit(); ++frame) {
        for (int block = 0; block < 8; ++block) offered += peer.Offer(flood);
        Frame();
        mostWaiting = std::max(mostWaiting, Link().msgList.size());
        // What stays buffered after a frame can only be an unfinished frame, which is shorter than
        // the largest one allowed.
        EXPECT_LT(Link().BufferedBytes(), online::kMaxFrameSize);
    }
    EXPECT_FALSE(Link().ifIsInit()) << offered << " bytes offered";
    EXPECT_LE(mostWaiting, online::NetManager::kMaxWaitingMessages);
    Link().UnRegisterFromServer(ear, "heart_beat_rsp");
}

TEST_F(LinkTest, APeerThatClosesInMidFrameLeavesTheLinkDownUntilTheNextSend) {
    Connect();
    Ear ear;
    Link().RegisterFromServer(ear, "get_user_ranklist_rsp");
    const Bytes frame = PeerFrame(kReply);
    // Twelve bytes are the header and seven characters, so the reader is left waiting for the rest
    // when the peer closes.
    peer.Send(Bytes(frame.begin(), frame.begin() + 12));
    Run(0.2);
    peer.DropClient();
    ASSERT_TRUE(RunUntil([&] { return !Link().ifIsInit(); }));
    // Heart beats pause while the link is down; nothing reconnects by itself.
    Run(12);
    EXPECT_EQ(peer.Accepted(), 1);
    EXPECT_TRUE(ear.heard.empty());
    // The next send is dropped and reconnects; the one after it goes out.
    Link().SendBeatToServer();
    ASSERT_TRUE(RunUntil([&] { return peer.Accepted() == 2 && Link().IsConnected(); }));
    Link().SendBeatToServer();
    // Exactly one beat arrives, which shows that the dropped one was not queued and sent later.
    EXPECT_TRUE(RunUntil([&] { return peer.ReceivedTexts() == std::vector<std::string>{R"(["heart_beat"])"}; }));
    Link().UnRegisterFromServer(ear, "get_user_ranklist_rsp");
}

// The list request goes out about 14 s in with a wait of 10 s, so its watchdog looks at about 24
// s. The reply sent at 19 s and the answer to the beat at 20 s both clear the shared flag, though
// neither answers the list.
TEST_F(LinkTest, AnyAwaitedReplyClearsTheOneFlagOfEveryWatchdog) {
    Connect();
    answerHeartBeats = true;
    ASSERT_TRUE(RunUntil([&] { return answered == 1; }, 11));
    Run(4);
    // The list is never answered; the heart-beat replies answer for it, 5 s later and at the next beat.
    online::MessageBody body;
    body.Add("openid", "0123456789abcdef").Add("plat", "android");
    Link().SocketSend("get_user_ranklist", body);
    EXPECT_EQ(Link().net_WaitTime, 10);
    answerHeartBeats = false;
    Run(5);
    peer.Send(PeerFrame(R"(["heart_beat_rsp"])"));
    answerHeartBeats = true;
    // Six more seconds carry the clock to about 25 s, past the list's deadline, so an uncleared
    // flag would have shown as a second connection.
    Run(6);
    EXPECT_TRUE(Link().IsConnected());
    EXPECT_EQ(peer.Accepted(), 1);
}

// A wait that runs out reconnects by itself, unlike a connection closed by the peer, which stays
// down until the next send.
TEST_F(LinkTest, AnUnansweredMessageMarksTheLinkDownAfterItsWaitAndReconnects) {
    Connect();
    ASSERT_TRUE(RunUntil([&] { return peer.ReceivedTexts().size() == 1; }, 11));
    Run(4);  // the first beat's watchdog has fired; the next beat is 6 s away
    ASSERT_EQ(peer.Accepted(), 2);
    ASSERT_TRUE(RunUntil([&] { return Link().IsConnected(); }, 1));
    Link().SendBeatToServer();
    EXPECT_EQ(Link().net_WaitTime, 3);
    // The two runs bracket the three-second wait: no new connection after 2.9 s, but one by 3.2 s.
    Run(2.9);
    EXPECT_EQ(peer.Accepted(), 2);
    EXPECT_TRUE(RunUntil([&] { return peer.Accepted() == 3 && Link().IsConnected(); }, 0.3));
}

TEST_F(LinkTest, WithoutNetworkNothingIsSentAndNothingConnects) {
    network = false;
    Link().Start(peer.Address());
    Link().SendBeatToServer();
    // Twelve seconds reach past a beat's interval, so the periodic beat is covered as well as the
    // one sent by hand.
    Run(12);
    EXPECT_EQ(peer.Accepted(), 0);
    EXPECT_FALSE(Link().ifIsInit());
}

TEST_F(LinkTest, QuittingWithAPeerThatReadsNothingDoesNotHang) {
    Connect();
    online::MessageBody body;
    body.Add("filler", std::string(20000, 'z'));
    // This queues about 4 MB, and the single frame after it gives little time to send, so shutdown
    // starts with data still waiting.
    for (int i = 0; i < 200; ++i) Link().SocketSend("report_user_data_qualifying_plat", body);
    Frame();
    const auto start = std::chrono::steady_clock::now();
    runtime->Quit();
    // Destroying the runtime belongs to the measured time, which is real time and not the stepped
    // clock. It also leaves the fixture's destructor nothing to check.
    runtime.reset();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
}

TEST_F(LinkTest, AnAddressThatDoesNotResolveNeverHoldsAFrame) {
    // The .invalid domain is reserved and never resolves. The fixture's limit of 0.05 s a frame is
    // what catches a lookup made on the game's thread.
    Link().Start("no-such-host.invalid:2511");
    Run(3);
    Link().SendBeatToServer();
    Run(1);
    EXPECT_FALSE(Link().IsConnected());
}

}  // namespace

namespace {

/// Connections that stay in their connecting state until the test lets them open.
class HeldTcp final : public engine::TcpPort {
public:
    // The test moves the state by hand, and a send is refused unless the state is Open. Accepted
    // bytes pile up in sent; nothing ever comes back from Drain.
    struct Held final : engine::TcpConnection {
        State state = State::Connecting;
        std::vector<std::uint8_t> sent;
        State GetState() const override { return state; }
        bool Send(std::vector<std::uint8_t> bytes) override {
            if (state != State::Open) return false;
            sent.insert(sent.end(), bytes.begin(), bytes.end());
            return true;
        }
        std::vector<std::uint8_t> Drain() override { return {}; }
        std::string Error() const override { return state == State::Closed ? "closed" : ""; }
        void Close() override { state = State::Closed; }
    };
    std::unique_ptr<engine::TcpConnection> Connect(const std::string&, int, double) override {
        auto made = std::make_unique<Held>();
        last = made.get();
        ++connects;
        return made;
    }
    // Points to the newest connection without owning it; the caller of Connect does, so it is
    // valid only while the link keeps that connection.
    Held* last = nullptr;
    int connects = 0;
};

TEST(LinkWhileConnecting, ASendIsDroppedAndTheLinkRestarts) {
    test::TempDir dir;
    auto clock = std::make_unique<engine::SteppedClock>(engine::WallTime{});
    // The runtime takes ownership of the clock, so the pointer is taken before the move and is
    // used only while the runtime lives. The same goes for the TCP port below.
    auto* stepped = clock.get();
    engine::Runtime::Config config;
    config.clock = std::move(clock);
    config.ports.files = std::make_unique<engine::DiskFiles>(dir.Path() / "content", dir.Path() / "data");
    auto tcp = std::make_unique<HeldTcp>();
    auto* held = tcp.get();
    config.ports.tcp = std::move(tcp);
    config.ports.reachability = engine::MakeLocalReachability();
    engine::Runtime runtime(std::move(config));
    const auto frame = [&] {
        stepped->Advance(1.0 / 60);
        runtime.Frame();
    };
    auto& link = online::NetManager::Instance();
    link.Start("127.0.0.1:2511");
    frame();
    frame();
    ASSERT_EQ(held->connects, 1);
    ASSERT_TRUE(link.ifIsInit());  // initialised while the connection is still under way
    // The connection is still in its connecting state, so this beat is lost and the link goes down
    // until the next frames connect again.
    link.SendBeatToServer();
    EXPECT_FALSE(link.ifIsInit());
    frame();
    frame();
    EXPECT_EQ(held->connects, 2);
    held->last->state = engine::TcpConnection::State::Open;
    link.SendBeatToServer();
    // The bytes are there without another frame, and 19 means one beat: the lost one did not
    // follow along.
    EXPECT_EQ(held->last->sent.size(), 19u);
}

}  // namespace
