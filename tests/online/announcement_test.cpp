// The notice and version files as the announcement panel reads them, and the version comparison.
#include <gtest/gtest.h>

#include "online/announce/announcement_manager.h"
#include "online/ranklist/ranklist_reply.h"

namespace {

using online::AnnouncementManager;

// Feeds short hand-written texts to the readers of the notice, version and rank list replies and
// checks the fields they give, or the empty result on bad input. ReadNoticeFile drops three bytes
// before it parses, whatever they are, so good input needs the mark in front. The later tests
// cover version order, the choice of address and which rank replies count.
TEST(Announcement, TheNoticeFileLosesItsFirstThreeBytesAndTheLastNoticeCounts) {
    const std::string two = R"({"notice":[{"title":"甲","content":"一"},{"title":"乙","updateContent":"更","x":1}],)"
                            R"("activity":[{"title":"节"}]})";
    const auto read = online::ReadNoticeFile("\xEF\xBB\xBF" + two);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->notice.size(), 2u);
    EXPECT_EQ(read->notice[1].title, "乙");
    EXPECT_EQ(read->notice[1].updateContent, "更");
    EXPECT_EQ(read->activity.size(), 1u);
    EXPECT_FALSE(online::ReadNoticeFile(two));  // without a byte-order mark its first characters are lost
    EXPECT_FALSE(online::ReadNoticeFile("ab"));
    // A file without a notice list is refused even when its activity list is present.
    EXPECT_FALSE(online::ReadNoticeFile("\xEF\xBB\xBF{\"activity\":[]}"));
    EXPECT_EQ(online::ReadVersionFile(R"({"version":"1.2.3"})"), "1.2.3");
    EXPECT_FALSE(online::ReadVersionFile(R"({"version":3})"));
}

// Parts compare as numbers: 2 is below 10, so 1.2.3 is older than 1.10.0 although it sorts after
// it as text.
TEST(Announcement, VersionsCompareByMajorMinorAndPatch) {
    const struct {
        const char* local;
        const char* net;
        bool older;
    } cases[] = {{"1.2.3", "1.10.0", true},
                 {"2.0.0", "1.9.9", false},
                 {"1.0.1", "1.0.1", false},
                 {"1.0.0", "1.0.1", true},
                 {"1.0.0", "0.0.0", false}};
    for (const auto& c : cases) EXPECT_EQ(AnnouncementManager::OlderThan(c.local, c.net), c.older) << c.local;
    EXPECT_THROW(AnnouncementManager::OlderThan("1.x.0", "1.0.0"), std::invalid_argument);
    // A missing patch throws just as a part that is no number does; it does not count as 0.
    EXPECT_THROW(AnnouncementManager::OlderThan("1.0", "1.0.0"), std::invalid_argument);
}

TEST(Announcement, FilesComeFromTheConfigurationOrTheSettingsHost) {
    EXPECT_EQ(online::AnnouncementUrl("https://a/n.json", "127.0.0.1:9", "/notice.json"), "https://a/n.json");
    EXPECT_EQ(online::AnnouncementUrl("", "127.0.0.1:9", "/notice.json"), "http://127.0.0.1:9/notice.json");
    EXPECT_EQ(online::AnnouncementUrl("", "", "/notice.json"), "");
}

TEST(RankReplies, OnlyAnOkWithAListIsShown) {
    EXPECT_TRUE(online::ReplyAccepted(R"({"err":"ok"})"));
    EXPECT_FALSE(online::ReplyAccepted(R"({"err":"busy"})"));
    EXPECT_FALSE(online::ReplyAccepted(R"({"userNo":1})"));
    EXPECT_FALSE(online::ReplyAccepted("not json"));
    EXPECT_FALSE(online::ReadRankingList(R"({"err":"ok","userNo":3})"));  // no list: unsteady, not loading for ever
    // One odd field does not cost the row: the age given as text reads as 0, the unknown list is
    // skipped, and an absent local flag reads as false.
    const auto read = online::ReadRankingList(
        R"({"err":"ok","userNo":-1,"ranklist":[{"No":1,"name":"甲","money":1e30,"age":"sixty","extra":[1]}]})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->userNo, -1);
    ASSERT_EQ(read->ranklist.size(), 1u);
    EXPECT_EQ(read->ranklist[0].money, 1e30);
    EXPECT_EQ(read->ranklist[0].age, 0);
    EXPECT_FALSE(read->local);
}

}  // namespace
