#include "foundation/settings.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsTest, ReadsEveryKeyAndLeavesTheRestAtTheirDefaults) {
    std::string error;
    const auto full = foundation::ParseSettings(
        R"({"gameServer":"play.example:7001","timeService":"http://127.0.0.1:81/t","announcements":"https://a.example/n",
            "compliance":"","rankedSeason":3})",
        error);
    ASSERT_TRUE(full) << error;
    EXPECT_EQ(full->gameServer, "play.example:7001");
    EXPECT_EQ(full->timeService, "http://127.0.0.1:81/t");
    EXPECT_EQ(full->announcementHost, "https://a.example/n");
    EXPECT_EQ(full->complianceService, "") << "empty: the local stand-in";
    EXPECT_EQ(full->rankedSeason, 3);

    const auto empty = foundation::ParseSettings("{}", error);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->gameServer.empty());
    EXPECT_EQ(empty->rankedSeason, 0) << "the season of the save";
}

TEST(SettingsTest, RefusesWhatItCannotUseWithOneLineThatSaysWhy) {
    const struct {
        const char* json;
        const char* says;
    } cases[] = {
        {R"({"gameServer":)", "not valid JSON"},     {"[1,2]", "JSON object"},
        {R"({"rankedSeason":"3"})", "rankedSeason"}, {R"({"rankedSeason":-1})", "rankedSeason"},
        {R"({"rankedSeason":2.5})", "rankedSeason"}, {R"({"gameServer":7001})", "gameServer"},
        {R"({"gameServer":"nohost"})", "host:port"}, {R"({"gameServer":"host:99999"})", "host:port"},
        {R"({"compliance":null})", "compliance"},    {R"({"gamesever":"a:1"})", "unknown setting \"gamesever\""},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(foundation::ParseSettings(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.json << " said: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.json;
    }
}

}  // namespace
