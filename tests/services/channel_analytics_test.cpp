// The channel configuration as the loader reads it, and the analytics events that reach the file of the
// local stand-in: registration, log-in, log-out with the seconds played, and nothing before consent.
#include <gtest/gtest.h>

#include <fstream>

#include "nlohmann/json.hpp"
#include "services/ads/ad_manager.h"
#include "services/analytics/ta_ctrl.h"
#include "services/analytics/third_plugins_init.h"
#include "services/channel/channel_config.h"
#include "services/platform_ports.h"
#include "services_fixture.h"
#include "standins/analytics/local_analytics.h"
#include "standins/video/stand_in_video.h"

namespace {

using services::ChannelConfig;
using services::ChannelConfigType;

class ChannelAnalyticsTest : public test::ServicesTest {
protected:
    void WriteChannelConfig(const GameDataTableWriter::Grid& rows) {
        // Three rows stand before the data: column names, types and descriptions.
        GameDataTableWriter::Grid grid{{"keyName", "config_content"}, {"string", "string"}, {"键名", "内容"}};
        grid.insert(grid.end(), rows.begin(), rows.end());
        WriteTable("AutoConfig/ChannelConfig.data", grid);
    }

    // The ports belong to one runtime, so this has to be called again after a Restart. The consent
    // callback reads the field when it is called, not when it is installed.
    void InstallAnalytics() {
        services::PlatformPorts ports;
        ports.analytics = std::make_unique<standins::LocalAnalytics>(DataDir(), [this] { return consented; });
        services::InstallPlatformPorts(*runtime, std::move(ports));
    }

    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(DataDir() / standins::LocalAnalytics::kFileName);
        // A missing file yields an empty list, while a damaged line makes parse throw and fails
        // the test.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        for (const auto& line : Lines())
            if (line.value("event", "") == name) found.push_back(line);
        return found;
    }

    bool consented = true;
};

TEST_F(ChannelAnalyticsTest, OnlyRowsThatNameAKeyAreKept) {
    WriteChannelConfig({
        {"// 注释行 appId", "ignored"},
        {"", "no key"},
        {"appID", "wrong case"},
        {"3", "a number is no name"},
        {"notice_url", "http://notice.example//path"},
    });
    // One of five rows survives. The others fail as a remark, an empty name, a name that differs
    // from appId in case, and a number.
    EXPECT_EQ(ChannelConfig::Instance().config_content.size(), 1u);
    // The double slash inside the address must not be taken for the start of a remark.
    EXPECT_EQ(ChannelConfig::Get(ChannelConfigType::notice_url), "http://notice.example//path");
    EXPECT_EQ(ChannelConfig::Get(ChannelConfigType::update_url), "");
    EXPECT_EQ(ChannelConfig::Get(ChannelConfigType::appId), "");
}

TEST_F(ChannelAnalyticsTest, FirstStartRegistersThenEveryStartLogsIn) {
    WriteChannelConfig({{"channel", "riverside"}});
    InstallAnalytics();
    services::ThirdPluginsInit::Instance().Init();
    services::ThirdPluginsInit::Instance().Init();  // once per process

    auto logins = Events("login");
    ASSERT_EQ(Events("register").size(), 1u);
    ASSERT_EQ(logins.size(), 1u);
    // The first log-in carries the flag in the same start that registers; after the restart below
    // it is false.
    EXPECT_TRUE(logins[0]["properties"]["first_login"].get<bool>());
    EXPECT_EQ(logins[0]["properties"]["channel"], "riverside");
    EXPECT_EQ(logins[0]["distinct_id"].get<std::string>().size(), 16u);
    // Month and day are written without leading zeros.
    EXPECT_EQ(Stored("register_time"), "2027/3/1");

    Restart();
    // The restart stands for a new process, so Init runs again. The kept store still holds the
    // registration, which leaves one register event and the same distinct_id.
    InstallAnalytics();
    services::ThirdPluginsInit::Instance().Init();
    logins = Events("login");
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_FALSE(logins[1]["properties"]["first_login"].get<bool>());
    EXPECT_EQ(Events("register").size(), 1u);
    EXPECT_EQ(logins[0]["distinct_id"], logins[1]["distinct_id"]);
}

TEST_F(ChannelAnalyticsTest, APauseLogsOutWithTheSecondsSinceTheLastOne) {
    WriteChannelConfig({});
    InstallAnalytics();
    services::TACtrl::Instance().Init();
    // The clock is stepped, so these seconds pass without real waiting.
    Run(75.0);
    runtime->Pause();
    runtime->Resume();
    Run(10.0);
    runtime->Pause();
    const auto logouts = Events("logout");
    ASSERT_EQ(logouts.size(), 2u);
    EXPECT_NEAR(logouts[0]["properties"]["online_time"].get<int>(), 75, 1);
    // Counting starts afresh after the first log-out; without that, the second would report about
    // 85 seconds.
    EXPECT_NEAR(logouts[1]["properties"]["online_time"].get<int>(), 10, 1);
    // Without a row the channel is empty rather than missing.
    EXPECT_EQ(logouts[0]["properties"]["channel"], "");
}

TEST_F(ChannelAnalyticsTest, NothingIsWrittenBeforeConsent) {
    WriteChannelConfig({});
    consented = false;
    InstallAnalytics();
    services::TACtrl::Instance().Init();
    runtime->Pause();
    EXPECT_FALSE(std::filesystem::exists(DataDir() / standins::LocalAnalytics::kFileName));
}

TEST_F(ChannelAnalyticsTest, TheFileStaysWithinItsBound) {
    standins::LocalAnalytics analytics(DataDir(), [] { return true; });
    const std::string padding(1000, 'x');
    // Writes at least 600 x 1000 bytes of padding in all.
    for (int i = 0; i < 600; ++i) analytics.Track("filler", {{"padding", padding}});
    const auto file = DataDir() / standins::LocalAnalytics::kFileName;
    EXPECT_LE(std::filesystem::file_size(file), standins::LocalAnalytics::kMaxBytes);
    // file_size throws when the file is missing, so this also proves that the old file was made.
    EXPECT_LE(std::filesystem::file_size(DataDir() / standins::LocalAnalytics::kOldFileName),
              standins::LocalAnalytics::kMaxBytes);
}

}  // namespace

namespace {

TEST_F(ChannelAnalyticsTest, WithoutTheAdvertisingIdsNoVideoIsEverLoaded) {
    // The placement is given but appId is not, and one without the other must not start the
    // advertising.
    WriteChannelConfig({{"channel", "riverside"}, {"codeId", "placement-only"}});
    auto video = std::make_unique<standins::StandInVideo>();
    // Ownership moves to the ports below; the plain pointer stays valid while they hold the
    // object.
    auto* sdk = video.get();
    services::PlatformPorts ports;
    ports.video = std::move(video);
    services::InstallPlatformPorts(*runtime, std::move(ports));
    auto& ads = services::ADManager::Instance();
    Run(3.0);
    ads.ShowADOnRefeshShop();
    Run(3.0);
    EXPECT_FALSE(ads.m_Manager.inited);
    EXPECT_EQ(sdk->Loads(), 0);
    // With no video loaded, asking for one must not leave a reward waiting to be paid.
    EXPECT_FALSE(services::PendingFlag(services::RewardKind::RefreshShop));
}

}  // namespace
