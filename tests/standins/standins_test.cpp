// The stand-ins over their real protocols: the game server through the game's own link, the HTTP
// services through the engine's HTTP port. What they answer comes only from what they were told.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/clock.h"
#include "engine/ports/local.h"
#include "engine/ports/machine.h"
#include "engine/runtime.h"
#include "online/link/net_manager.h"
#include "standins/compliance/compliance_stand_in.h"
#include "standins/game_server.h"
#include "standins/http_services.h"
#include "standins/loopback_server.h"
#include "standins/rank_store.h"
#include "standins/services.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;

TEST(RankStore, ListsHoldOnlyWhatWasReportedAndSayTheyAreLocal) {
    test::TempDir dir;
    const auto file = dir.Path() / "ranks.json";
    {
        // The inner scope ends this store before the file is opened again, so the checks below see
        // what was saved and not what was in memory. The second argument is the season.
        standins::RankStore store(file, 2);
        EXPECT_EQ(Json::parse(store.LifeList("me", false))["ranklist"].size(), 0u);
        store.ReportLife("me", "沈万三", "未知", 66, 1234567.0, 40);
        store.ReportLife("me", "沈万三", "未知", 70, 1000.0, 45);  // a poorer life keeps the best
        store.ReportLife("you", "陆小舟", "未知", 60, 9e9, 10);
        store.ReportScenario(3, "me", "沈万三", "未知", 5e8);
        store.ReportScenario(3, "you", "陆小舟", "未知", 7e9);
        store.ReportScenario(3, "me", "沈万三", "未知", std::nullopt);  // a view-only request stores nothing
        store.ReportScenario(1, "me", "沈万三", "未知", 101);
    }
    standins::RankStore again(file, 2);  // read back from the data folder
    const auto national = Json::parse(again.LifeList("me", false));
    EXPECT_EQ(national["err"], "ok");
    EXPECT_EQ(national["local"], true);
    // Places count from 1 and the larger sum comes first: 9e9 is ahead of 1234567, so "me" is
    // second.
    EXPECT_EQ(national["userNo"], 2);
    ASSERT_EQ(national["ranklist"].size(), 2u);
    EXPECT_EQ(national["ranklist"][0]["name"], "陆小舟");
    EXPECT_EQ(national["ranklist"][1]["money"], 1234567.0);
    EXPECT_EQ(national["ranklist"][1]["No"], 2);
    EXPECT_EQ(Json::parse(again.LifeList("me", true))["userNo"], -1);  // nothing from season 1
    const auto lowest = Json::parse(again.ScenarioList(3, "me"));
    EXPECT_EQ(lowest["userNo"], 1);  // in season 3 the lower total ranks first
    EXPECT_EQ(lowest["ranklist"][0]["value"], 5e8);
    // The value -1 stands for no place on the board: only "me" reported a total for scenario 1.
    EXPECT_EQ(Json::parse(again.ScenarioList(1, "you"))["userNo"], -1);
}

TEST(RankStore, AnUnreadableFileIsSetAsideAndANewOneBegun) {
    test::TempDir dir;
    const auto file = dir.Path() / "ranks.json";
    // The temporary stream is closed at the end of this statement, so the broken text is on disk
    // before the store reads it.
    std::ofstream(file) << "{ not json";
    standins::RankStore store(file, 1);
    store.ReportLife("me", "沈万三", "未知", 66, 10, 1);
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        kept += entry.path().filename().string().starts_with("ranks.json.broken-");
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(Json::parse(standins::RankStore(file, 1).LifeList("me", false))["userNo"], 1);
}

TEST(RankStore, AFullDiskKeepsTheListsAlreadyStored) {
    test::TempDir dir;
    const auto file = dir.Path() / "ranks.json";
    // This entry must be on disk before the fork: it is the list that the child's failed save must
    // not damage.
    standins::RankStore(file, 1).ReportLife("me", "沈万三", "未知", 66, 10, 1);
    // A child whose files may not grow past a few bytes, as on a full disk: the list it writes does not
    // fit, even though the stream takes all of it until the file is closed.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default a write past the limit ends the process with SIGXFSZ; with the signal
        // ignored, the write fails with EFBIG and the store has to deal with it.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        standins::RankStore(file, 1).ReportLife("you", "陆小舟", "未知", 60, 9e9, 10);
        // _exit skips destructors, so the child's copy of dir leaves the shared folder alone, and
        // the child does not go on to run the rest of the tests.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const auto kept = Json::parse(standins::RankStore(file, 1).LifeList("me", false));
    // Had the child's 9e9 been stored, "me" with 10 would be second and the list would have two
    // rows.
    EXPECT_EQ(kept["userNo"], 1);
    EXPECT_EQ(kept["ranklist"].size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(file).concat(".new")));
}

TEST(RankStore, BoardsAreBoundedAndAReportThatChangesNothingWritesNothing) {
    test::TempDir dir;
    const auto file = dir.Path() / "ranks.json";
    standins::RankStore store(file, 1);
    const std::size_t most = standins::RankStore::kMaxBoardEntries;
    // Sums rise with the number, from 1000 for id0, so with 20 reports more than the board holds,
    // id0 to id19 drop out and id20 is the poorest left.
    for (std::size_t i = 0; i < most + 20; ++i)
        store.ReportLife("id" + std::to_string(i), "某", "未知", 30, 1000.0 + static_cast<double>(i), 1);
    // A newcomer poorer than everyone on a full board is not kept; a richer one takes the poorest place.
    store.ReportLife("poor", "穷", "未知", 30, 1.0, 1);
    // Richest of all, so first in place; its arrival pushes out id20, and its 300-byte name is cut
    // to kMaxTextBytes.
    store.ReportLife("rich", std::string(300, 'n'), "未知", 30, 1e12, 1);
    standins::RankStore again(file, 1);
    const auto list = Json::parse(again.LifeList("rich", false));
    EXPECT_EQ(list["userNo"], 1);
    EXPECT_EQ(list["ranklist"][0]["name"].get<std::string>().size(), standins::RankStore::kMaxTextBytes);
    EXPECT_EQ(Json::parse(again.LifeList("poor", false))["userNo"], -1);
    // The twenty poorest made room for the later ones, and the next for the rich newcomer.
    EXPECT_EQ(Json::parse(again.LifeList("id21", false))["userNo"], static_cast<int>(most));
    EXPECT_EQ(Json::parse(again.LifeList("id21", false))["ranklist"].size(), standins::RankStore::kListRows);
    EXPECT_EQ(Json::parse(again.LifeList("id20", false))["userNo"], -1);
    // The same life reported again changes nothing, and the file is not written.
    std::filesystem::remove(file);
    // Same values as in the loop, 1000 + 500, so nothing changes. This needs id500 to have been
    // reported there, hence a kMaxBoardEntries above 480. With the file removed first, any save
    // would show as a new file.
    again.ReportLife("id500", "某", "未知", 30, 1500.0, 1);
    EXPECT_FALSE(std::filesystem::exists(file));
}

/// The file handles this process holds.
std::size_t OpenHandles() {
    // The iterator's own handle on the folder is counted too, but it is in each count, so it
    // cancels out when two counts are subtracted.
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

/// A connection to a loopback port that sends nothing; -1 when none could be made.
int IdleConnection(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Poll drives the transfer, so sleeping alone would not finish the request. After ten seconds the
// reply is returned as it stands, done or not, so callers check its status.
engine::HttpReply Await(engine::HttpPort& port, const std::shared_ptr<engine::HttpRequest>& request) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request->Done() && std::chrono::steady_clock::now() < deadline) {
        port.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return request->Reply();
}

TEST(HttpStandIns, BodiesAndConnectionsFromThisMachineAreBounded) {
    standins::ComplianceStandIn compliance;
    ASSERT_FALSE(compliance.Address().empty());
    // The last colon is the one before the port; the scheme has one too.
    const int port = std::stoi(compliance.Address().substr(compliance.Address().rfind(':') + 1));
    auto http = engine::MakeCurlHttp();
    const auto big = Await(*http, http->Post(compliance.Address() + "/queryIdentityAuth",
                                             std::string(standins::kMaxRequestBodyBytes + 1, '{'), 5));
    EXPECT_EQ(big.status, 413) << big.error;

    // Connections that say nothing take no more handles than the stand-in serves at once.
    const std::size_t before = OpenHandles();
    std::vector<int> idle;
    for (int i = 0; i < 40; ++i)
        if (const int fd = IdleConnection(port); fd >= 0) idle.push_back(fd);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Both ends of each connection are in this process, so the client ends are taken off and the
    // server's remain. For example, 10 handles before, 40 clients and 58 handles now leave 8 held.
    const std::size_t held = OpenHandles() - before - idle.size();
    EXPECT_LE(held, standins::kMaxConnections + 1);
    for (const int fd : idle) close(fd);
    const auto time = Await(*http, http->Get(compliance.Address() + "/querySvrTime", 10));
    EXPECT_EQ(time.status, 200) << time.error;
}

TEST(GameServerStandIn, NoFileHandleLeftMakesItPauseNotSpin) {
    test::TempDir dir;
    // The port is known only in the child, where the server starts, so the parent learns it
    // through this pipe; the read below blocks until it is written.
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        standins::GameServer server(dir.Path() / "ranks.json", 1);
        const int port = server.Port();
        [[maybe_unused]] const auto wrote = write(pipeFds[1], &port, sizeof port);
        // Two handles more than it holds now, and no more.
        int highest = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
            highest = std::max(highest, std::stoi(entry.path().filename().string()));
        // RLIMIT_NOFILE is one above the highest handle number allowed: with 9 as the highest now,
        // the limit of 12 still lets 10 and 11 be opened.
        const rlimit limit{static_cast<rlim_t>(highest + 3), static_cast<rlim_t>(highest + 3)};
        setrlimit(RLIMIT_NOFILE, &limit);
        // Longer than the parent's measurement of about a second and a half, yet the child ends by
        // itself if the parent gives up on a failed ASSERT.
        std::this_thread::sleep_for(std::chrono::seconds(4));
        _exit(0);
    }
    int port = 0;
    ASSERT_EQ(read(pipeFds[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
    ASSERT_GT(port, 0);
    // The port is sent before the limit is set, so the child needs a moment to set it before
    // clients arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::vector<int> clients;
    // Six clients want more handles than the limit was meant to leave, so some stay in the listen
    // queue and keep the listening socket readable.
    for (int i = 0; i < 6; ++i)
        if (const int fd = IdleConnection(port); fd >= 0) clients.push_back(fd);
    // Fields 14 and 15 of the stat line are the user and system time in clock ticks. Splitting at
    // blanks holds as long as the program's name, field 2, has none.
    const auto cpuTicks = [child] {
        std::ifstream in("/proc/" + std::to_string(child) + "/stat");
        std::string field;
        long ticks = 0;
        for (int i = 1; i <= 15 && in >> field; ++i)
            if (i == 14 || i == 15) ticks += std::stol(field);
        return ticks;
    };
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const long start = cpuTicks();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long spent = cpuTicks() - start;
    // With 100 ticks a second the bound is 20, while a loop that retries accept without a pause
    // would take close to 100.
    EXPECT_LT(spent, sysconf(_SC_CLK_TCK) / 5) << "ticks in one second with no handle left";
    for (const int fd : clients) close(fd);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(pipeFds[0]);
    close(pipeFds[1]);
}

TEST(HttpStandIns, TimeVersionAndNoticeAnswerOverHttp) {
    standins::HttpServices http("0.1.0");
    ASSERT_GT(http.Port(), 0);
    auto port = engine::MakeCurlHttp();
    const std::string base = "http://127.0.0.1:" + std::to_string(http.Port());
    auto time = port->Get(base + "/game/?request=%7B%22key%22%3A%22server_time%22%7D", 5);
    auto version = port->Get(base + standins::kVersionPath, 5);
    auto notice = port->Get(base + standins::kNoticePath, 5);
    auto wrong = port->Get(base + "/game/?request=%7B%7D", 5);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!(time->Done() && version->Done() && notice->Done() && wrong->Done()) &&
           std::chrono::steady_clock::now() < deadline) {
        port->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(time->Reply().status, 200);
    const auto now = Json::parse(time->Reply().body)["now"].get<std::int64_t>();
    const auto here =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Both times are milliseconds since the epoch, so 5000 allows five seconds, as long as the
    // wait above may last.
    EXPECT_LT(std::llabs(here - now), 5000);
    EXPECT_EQ(Json::parse(version->Reply().body)["version"], "0.1.0");
    const std::string& body = notice->Reply().body;
    // The notice starts with the three bytes of a UTF-8 byte order mark, which substr(3) below
    // cuts off before parsing.
    ASSERT_TRUE(body.starts_with("\xEF\xBB\xBF"));
    EXPECT_NE(Json::parse(body.substr(3))["notice"][0]["content"].get<std::string>().find("本机"), std::string::npos);
    EXPECT_EQ(wrong->Reply().status, 400);
}

// The game's link against the stand-in: a report goes in, the list comes back with it.
TEST(GameServerStandIn, AnswersTheLinkFromWhatItWasTold) {
    test::TempDir dir;
    const auto services = standins::Start({dir.Path(), "0.1.0", 1, true, false});
    ASSERT_FALSE(services->GetAddresses().gameServer.empty());
    EXPECT_TRUE(services->GetAddresses().timeService.empty());

    auto clock = std::make_unique<engine::SteppedClock>(engine::WallTime{});
    auto* stepped = clock.get();
    engine::Runtime::Config config;
    config.clock = std::move(clock);
    config.ports.files = std::make_unique<engine::DiskFiles>(dir.Path() / "content", dir.Path() / "data");
    config.ports.tcp = engine::MakeSocketTcp();
    config.ports.reachability = engine::MakeLocalReachability();
    engine::Runtime runtime(std::move(config));
    struct Ear final : online::IRecieveFromServer {
        void OnRecieve(const std::string& body) override { heard.push_back(body); }
        std::vector<std::string> heard;
    } ear;
    auto& link = online::NetManager::Instance();
    link.RegisterFromServer(ear, "get_user_ranklist_rsp");
    link.Start(services->GetAddresses().gameServer);
    const auto runUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) {
            stepped->Advance(1.0 / 60);
            runtime.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    ASSERT_TRUE(runUntil([&] { return link.IsConnected(); }));
    online::MessageBody report;
    report.Add("openid", "0123456789abcdef").Add("name", "沈万三").Add("age", 66).Add("money", std::int64_t{1234567});
    report.Add("curIntegral", 12).Add("province", "未知").Add("plat", "android");
    link.SocketSend("report_user_data_qualifying_plat", report);
    online::MessageBody ask;
    ask.Add("openid", "0123456789abcdef").Add("plat", "android");
    // Sent after the report on the same link; the place of 1 expected below depends on the report
    // being handled first.
    link.SocketSend("get_user_ranklist", ask);
    ASSERT_TRUE(runUntil([&] { return !ear.heard.empty(); }));
    const auto reply = Json::parse(ear.heard[0]);
    EXPECT_EQ(reply["userNo"], 1);
    EXPECT_EQ(reply["local"], true);
    EXPECT_EQ(reply["ranklist"][0]["name"], "沈万三");
    EXPECT_FALSE(link.isNeedListen);
    // The ear is local while the link is a singleton that outlives it, so it must be taken off
    // before the test ends.
    link.UnRegisterFromServer(ear, "get_user_ranklist_rsp");
}

}  // namespace
