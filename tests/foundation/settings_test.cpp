/*
 * Checks how settings are read from JSON text and from a file, and which addresses may receive a
 * player's identity. ParseSettings either returns a full set, with defaults for absent keys, or
 * returns nothing and explains why in the caller's error string. ReadSettingsFile is tested for
 * its size cap and for a small file that yields the same kind of result. MayCarryIdentity is tried
 * directly, and the compliance cases of the parser show similar addresses being refused there too.
 */
#include "foundation/settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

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
    // Each case pairs a text with a fragment its message must contain, usually the key at fault.
    // Unknown keys are refused as well, so a misspelt name cannot pass silently as a default. Port
    // 99999 is past the highest port, 65535.
    const struct {
        const char* json;
        const char* says;
    } cases[] = {
        {R"({"gameServer":)", "not valid JSON"},
        {"[1,2]", "JSON object"},
        {R"({"rankedSeason":"3"})", "rankedSeason"},
        {R"({"rankedSeason":-1})", "rankedSeason"},
        {R"({"rankedSeason":2.5})", "rankedSeason"},
        {R"({"gameServer":7001})", "gameServer"},
        {R"({"gameServer":"nohost"})", "host:port"},
        {R"({"gameServer":"host:99999"})", "host:port"},
        {R"({"compliance":null})", "compliance"},
        {R"({"gamesever":"a:1"})", "unknown setting \"gamesever\""},
        // Numbers past what the reader holds are refused like any other bad JSON.
        {R"({"rankedSeason":1e400})", "not valid JSON"},
        {R"({"rankedSeason":-1e400})", "not valid JSON"},
        {R"({"rankedSeason":18446744073709551615})", "rankedSeason"},
        {R"({"rankedSeason":99999999999999999999999})", "rankedSeason"},
        // The real-name check sends a name and an ID number to this address.
        {R"({"compliance":"http://id.example/check"})", "compliance"},
        {R"({"compliance":"ftp://127.0.0.1/"})", "compliance"},
        {R"({"compliance":"http://127.0.0.1@id.example/"})", "compliance"},
        {R"({"compliance":"http://localhost.id.example/"})", "compliance"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(foundation::ParseSettings(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.json << " said: " << error;
        // The message has to fit on one line even when the refused text is strange.
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.json;
    }
}

TEST(SettingsTest, IdentityGoesOnlyOverHttpsOrToThisMachine) {
    // HTTPS may go to any host and its scheme ignores case. Without HTTPS the host must be this
    // machine: the whole 127 range, localhost or ::1, with or without a scheme.
    for (const char* safe :
         {"https://id.example/check", "HTTPS://id.example", "http://127.0.0.1:4100", "http://127.8.0.1/a",
          "http://localhost:80/", "http://[::1]:81", "127.0.0.1:4100", "localhost:4100"})
        EXPECT_TRUE(foundation::MayCarryIdentity(safe)) << safe;
    // The entire host counts, not how it begins: 127.0.0.1.id.example is a longer name on another
    // machine. A user part before the @ is refused even in front of a loopback address.
    for (const char* unsafe :
         {"", "https://", "http://10.0.0.1/", "http://127.0.0.1.id.example/", "http://a@127.0.0.1/", "http://[::2]/",
          "http://[::1]x/", "id.example", "id.example:443", "file:///etc/passwd"})
        EXPECT_FALSE(foundation::MayCarryIdentity(unsafe)) << unsafe;
}

TEST(SettingsTest, FilesPastTheCapOrWithoutEndAreRefusedUnread) {
    test::TempDir dir;
    const auto big = dir.Path() / "big.json";
    {
        // The inner block closes the stream, so all bytes are on disk before the read.
        std::ofstream out(big, std::ios::binary);
        // The padding is blanks inside the object, so the JSON itself is valid and its size, 20
        // bytes past the cap, is the reason for refusal.
        out << "{\"gameServer\":\"a:1\"" << std::string(foundation::kMaxSettingsBytes, ' ') << '}';
    }
    std::string error;
    EXPECT_FALSE(foundation::ReadSettingsFile(big, error));
    EXPECT_NE(error.find("longer than 64 KiB"), std::string::npos) << error;
    // A device with no end is read only to the cap.
    EXPECT_FALSE(foundation::ReadSettingsFile("/dev/zero", error));
    EXPECT_NE(error.find("longer than"), std::string::npos) << error;

    const auto fits = dir.Path() / "fits.json";
    // The unnamed stream closes at the end of this statement, before the file is read.
    std::ofstream(fits, std::ios::binary) << R"({"rankedSeason":2})";
    const auto read = foundation::ReadSettingsFile(fits, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->rankedSeason, 2);
}

}  // namespace
