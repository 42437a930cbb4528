// Any bytes as what the game server sends down the link, cut into reads of any size. First the frame
// reader alone: it gives each whole frame once and in order, or refuses a length that is no frame of
// this link. Then the link itself over a connection that hands over the same reads: its receive, its
// dispatch and its delivery to listeners who read every reply as the rank lists do, with nothing
// caught and nothing held past its bound.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/ports/files.h"
#include "engine/ports/local.h"
#include "engine/runtime.h"
#include "online/link/data_package.h"
#include "online/link/message_text.h"
#include "online/link/net_manager.h"
#include "online/ranklist/ranklist_reply.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

/// The reads that the next connection hands over, one a frame, then it stays open and quiet.
std::deque<Bytes>& Script() {
    static std::deque<Bytes> reads;
    return reads;
}

class ScriptedConnection final : public engine::TcpConnection {
public:
    State GetState() const override { return m_state; }
    bool Send(std::vector<std::uint8_t>) override { return m_state == State::Open; }
    std::vector<std::uint8_t> Drain() override {
        if (Script().empty()) return {};
        Bytes read = std::move(Script().front());
        Script().pop_front();
        return read;
    }
    std::string Error() const override { return m_state == State::Closed ? "closed" : ""; }
    void Close() override { m_state = State::Closed; }

private:
    State m_state = State::Open;
};

class ScriptedTcp final : public engine::TcpPort {
public:
    std::unique_ptr<engine::TcpConnection> Connect(const std::string&, int, double) override {
        return std::make_unique<ScriptedConnection>();
    }
};

/// Hears every reply of a name and reads it as the rank lists would.
class Reader final : public online::IRecieveFromServer {
public:
    void OnRecieve(const std::string& body) override {
        (void)online::ReplyAccepted(body);
        if (const auto list = online::ReadRankingList(body))
            for (const auto& row : list->ranklist) (void)row.name.size();
    }
};

constexpr const char* kHeard[] = {"get_user_ranklist_rsp", "get_user_ranklist_last_rsp", "user_plat_rsp_s1",
                                  "heart_beat_rsp", "project_rsp"};

struct Link {
    engine::SteppedClock* clock = nullptr;
    std::unique_ptr<engine::Runtime> runtime;
    Reader reader;

    Link() {
        // Every refused frame is logged; millions of them would only fill the disk.
        spdlog::set_level(spdlog::level::off);
        auto stepped = std::make_unique<engine::SteppedClock>(engine::WallTime{});
        clock = stepped.get();
        engine::Runtime::Config config;
        config.clock = std::move(stepped);
        config.seed = 7;
        config.strict = true;
        const auto dir = std::filesystem::temp_directory_path();
        config.ports.files = std::make_unique<engine::DiskFiles>(dir, dir);
        config.ports.tcp = std::make_unique<ScriptedTcp>();
        config.ports.reachability = engine::MakeLocalReachability();
        runtime = std::make_unique<engine::Runtime>(std::move(config));
        auto& net = online::NetManager::Instance();
        for (const char* name : kHeard) net.RegisterFromServer(reader, name);
        net.Start("127.0.0.1:2511");
    }

    void Frame() {
        clock->Advance(1.0 / 60);
        runtime->Frame();
        if (!runtime->Failures().empty()) std::abort();
        auto& net = online::NetManager::Instance();
        if (net.msgList.size() > online::NetManager::kMaxWaitingMessages) std::abort();
        if (net.BufferedBytes() >= online::kMaxFrameSize) std::abort();
    }
};

Link& TheLink() {
    static Link link;
    return link;
}

std::vector<Bytes> Cut(const Bytes& bytes, std::size_t readSize) {
    std::vector<Bytes> reads;
    for (std::size_t at = 0; at < bytes.size(); at += readSize) {
        const auto end = bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), at + readSize));
        reads.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at), end);
    }
    return reads;
}

void CheckReader(const std::vector<Bytes>& reads) {
    online::FrameReader reader;
    std::vector<std::string> texts;
    for (const auto& read : reads) {
        if (reader.Feed(read, texts) == online::FrameReader::Result::BadLength) {
            const auto length = reader.BadLengthSeen();
            if (length >= static_cast<std::int64_t>(online::kFrameHeaderSize) &&
                length <= static_cast<std::int64_t>(online::kMaxFrameSize))
                std::abort();  // a length of this link refused
            if (reader.Buffered() != 0) std::abort();
        }
        if (reader.Buffered() >= online::kMaxFrameSize) std::abort();  // a frame held past its largest size
    }
    for (const auto& text : texts) (void)online::ReadServerMessage(text);

    // Each text the reader gave comes back the same when framed again, in one read.
    Bytes framed;
    for (const auto& text : texts) {
        if (text.size() + online::kFrameHeaderSize > online::kMaxFrameSize) std::abort();
        const auto frame = online::GetDataPackage(text);
        framed.insert(framed.end(), frame.begin(), frame.end());
    }
    online::FrameReader again;
    std::vector<std::string> back;
    if (again.Feed(framed, back) != online::FrameReader::Result::Ok || back != texts) std::abort();
}

/// Reads the link is given for one input at most.
constexpr std::size_t kMostLinkReads = 32;
/// Game time to cut every read and hear what it held: one read a frame, then two rounds of dispatch.
constexpr int kFramesAfterTheReads = 30;

void CheckLink(const std::vector<Bytes>& reads) {
    auto& link = TheLink();
    auto& net = online::NetManager::Instance();
    // A fresh connection for each input: what the last one left is gone with it.
    net.SocketQuit();
    net.msgList.clear();
    Script().assign(reads.begin(), reads.end());
    net.InitSocket();
    const std::size_t frames = reads.size() + kFramesAfterTheReads;
    for (std::size_t frame = 0; frame < frames; ++frame) link.Frame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte sets the size of the reads, so frames end inside reads and across them.
    const std::size_t readSize = 1 + data[0] % 64;
    const Bytes bytes(data + 1, data + size);
    CheckReader(Cut(bytes, readSize));
    // The link takes one read a frame; a long input comes in fewer, longer reads, so that a run stays quick.
    CheckLink(Cut(bytes, std::max(readSize, bytes.size() / kMostLinkReads + 1)));
    return 0;
}
