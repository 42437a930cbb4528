// The stand-ins over their real protocols: the game server through the game's own link, the HTTP
// services through the engine's HTTP port. What they answer comes only from what they were told.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/clock.h"
#include "engine/ports/local.h"
#include "engine/ports/machine.h"
#include "engine/runtime.h"
#include "online/link/net_manager.h"
#include "standins/http_services.h"
#include "standins/rank_store.h"
#include "standins/services.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;

TEST(RankStore, ListsHoldOnlyWhatWasReportedAndSayTheyAreLocal) {
    test::TempDir dir;
    const auto file = dir.Path() / "ranks.json";
    {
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
    EXPECT_EQ(national["userNo"], 2);
    ASSERT_EQ(national["ranklist"].size(), 2u);
    EXPECT_EQ(national["ranklist"][0]["name"], "陆小舟");
    EXPECT_EQ(national["ranklist"][1]["money"], 1234567.0);
    EXPECT_EQ(national["ranklist"][1]["No"], 2);
    EXPECT_EQ(Json::parse(again.LifeList("me", true))["userNo"], -1);  // nothing from season 1
    const auto lowest = Json::parse(again.ScenarioList(3, "me"));
    EXPECT_EQ(lowest["userNo"], 1);  // in season 3 the lower total ranks first
    EXPECT_EQ(lowest["ranklist"][0]["value"], 5e8);
    EXPECT_EQ(Json::parse(again.ScenarioList(1, "you"))["userNo"], -1);
}

TEST(RankStore, AnUnreadableFileIsSetAsideAndANewOneBegun) {
    test::TempDir dir;
    const auto file = dir.Path() / "ranks.json";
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
    standins::RankStore(file, 1).ReportLife("me", "沈万三", "未知", 66, 10, 1);
    // A child whose files may not grow past a few bytes, as on a full disk: the list it writes does not
    // fit, even though the stream takes all of it until the file is closed.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        standins::RankStore(file, 1).ReportLife("you", "陆小舟", "未知", 60, 9e9, 10);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const auto kept = Json::parse(standins::RankStore(file, 1).LifeList("me", false));
    EXPECT_EQ(kept["userNo"], 1);
    EXPECT_EQ(kept["ranklist"].size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(file).concat(".new")));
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
    EXPECT_LT(std::llabs(here - now), 5000);
    EXPECT_EQ(Json::parse(version->Reply().body)["version"], "0.1.0");
    const std::string& body = notice->Reply().body;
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
    link.SocketSend("get_user_ranklist", ask);
    ASSERT_TRUE(runUntil([&] { return !ear.heard.empty(); }));
    const auto reply = Json::parse(ear.heard[0]);
    EXPECT_EQ(reply["userNo"], 1);
    EXPECT_EQ(reply["local"], true);
    EXPECT_EQ(reply["ranklist"][0]["name"], "沈万三");
    EXPECT_FALSE(link.isNeedListen);
    link.UnRegisterFromServer(ear, "get_user_ranklist_rsp");
}

}  // namespace
