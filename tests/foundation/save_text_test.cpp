// Save texts in every form the reader takes, made here from hand-written payloads.
#include <gtest/gtest.h>

#include "foundation/save/player_prfs_tools.h"
#include "foundation/save/save_text.h"
#include "foundation_fixture.h"

namespace {
// The name takes several bytes per character, so the lengths below count bytes and not characters.
constexpr std::string_view kJson = R"({"name":"沈掌柜","warmCal":7})";
}

TEST(SaveTextForm, CurrentFormIsBase64OfTheScrambledLengthAndJson) {
    const std::string text = SaveText::Encode(kJson);
    EXPECT_EQ(text, test::SaveTextOf(kJson));
    const auto bytes = SaveText::FromBase64(text);
    ASSERT_TRUE(bytes);
    // Four bytes of length come before the JSON, with nothing after it.
    EXPECT_EQ(bytes->size(), 4 + kJson.size());
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
}

TEST(SaveTextForm, ReadsEveryForm) {
    struct Case {
        const char* what;
        std::string text;
        bool compressed;
    };
    // Makes a JSON of 70,011 bytes, more than the 65,535 that a two-byte length can hold.
    const std::string big(70000, 'x');
    const std::string bigJson = "{\"name\":\"" + big + "\"}";
    const Case cases[] = {
        {"current", test::SaveTextOf(kJson, 4), false},
        {"uint16 length", test::SaveTextOf(kJson, 2), false},
        {"compressed current", test::SaveTextOf(kJson, 4, true), true},
        {"compressed uint16", test::SaveTextOf(kJson, 2, true), true},
    };
    for (const auto& c : cases) {
        const auto decoded = SaveText::Decode(c.text);
        ASSERT_TRUE(decoded) << c.what;
        EXPECT_EQ(decoded->json, kJson) << c.what;
        EXPECT_EQ(decoded->fromCompressed, c.compressed) << c.what;
    }
    // A JSON of 65,536 bytes or more: the length probe reads all four bytes.
    const auto decoded = SaveText::Decode(test::SaveTextOf(bigJson, 4));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->json, bigJson);
}

TEST(SaveTextForm, RefusesWhatIsNotASaveText) {
    // Cutting four Base64 characters removes the first three bytes, so the length in front no
    // longer fits the rest. The last text is tiny but inflates to 4 MiB.
    for (const std::string& text : std::vector<std::string>{
             "", "not base64!", "QUJD", test::SaveTextOf(kJson).substr(4), test::Base64(test::Deflate({1, 2, 3})),
             // The older compressed form of a few kilobytes that would inflate past any record.
             test::Base64(test::Deflate(std::vector<std::uint8_t>(4 * 1024 * 1024, 0)))}) {
        std::string error;
        EXPECT_FALSE(SaveText::Decode(text, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

class SaveBaseTest : public test::FoundationTest {};

TEST_F(SaveBaseTest, ReadFlagsTheCompressedFormAndResetsPerRead) {
    // One shared object serves all three reads, so a flag left over from the compressed text would
    // show up in the second read.
    auto& save = PlayerPrfsTools::Instance();
    EXPECT_EQ(save.GetReadData(test::SaveTextOf(kJson, 2, true)), kJson);
    EXPECT_TRUE(save.ifNeedSave);
    EXPECT_EQ(save.ifNeedCompress, 0);
    // The plain text must clear ifNeedSave again; otherwise each later read would look as if it
    // needed rewriting.
    EXPECT_EQ(save.GetReadData(test::SaveTextOf(kJson)), kJson);
    EXPECT_FALSE(save.ifNeedSave);
    EXPECT_EQ(save.GetReadData("###"), "");
}

TEST_F(SaveBaseTest, TooLongJsonKeepsThePreviousText) {
    auto& save = PlayerPrfsTools::Instance();
    // 655,350 characters is the longest JSON accepted; one more gives an empty string instead of a
    // shortened text.
    EXPECT_EQ(save.GetWriteDataFromJson(std::string(655351, 'x')), "");
    EXPECT_NE(save.GetWriteDataFromJson(std::string(655350, 'x')), "");
    runtime->GetPorts().prefs->SetString("k", "old");
    // A producer that returns an empty string must leave the stored text alone, so a refused save
    // does not wipe the earlier one.
    save.PlayerPrfsCore::DoSaveData(
        save, [] { return std::string(); }, "k");
    Frames(3);
    EXPECT_EQ(Stored("k"), "old");
}
