// The frame and message texts of the game-server link, against byte sequences written out by hand.
#include <gtest/gtest.h>

#include "online/link/data_package.h"
#include "online/link/message_text.h"
#include "scripted_peer.h"

namespace {

using online::FrameReader;
using test::Bytes;
using test::PeerFrame;

// Checks both directions of the link's framing and its message texts. Outgoing, MessageText builds
// a JSON array of name and optional body, and GetDataPackage puts a four-byte little-endian length
// and one more byte in front. Incoming, FrameReader collects bytes over several Feed calls and
// appends each completed text, which ReadServerMessage then splits into name and body. The length
// counts the whole frame, so the heart beat's 14 characters give 14 + 5 = 19.
TEST(Frames, HeartBeatIsNineteenBytes) {
    const Bytes expected{19, 0, 0, 0, 2, '[', '"', 'h', 'e', 'a', 'r', 't', '_', 'b', 'e', 'a', 't', '"', ']'};
    EXPECT_EQ(online::GetDataPackage(online::MessageText("heart_beat", {})), expected);
}

TEST(Frames, ChineseTravelsAsUpperCaseEscapesAndTheLengthCountsBytes) {
    online::MessageBody body;
    body.Add("openid", "0123456789abcdef").Add("province", "未知").Add("plat", "android");
    const std::string text = online::MessageText("report_user_plat_s1", body);
    EXPECT_EQ(text,
              R"(["report_user_plat_s1",{"openid":"0123456789abcdef","province":"\u672A\u77E5","plat":"android"}])");
    const Bytes frame = online::GetDataPackage(text);
    // The two low bytes are enough for the length here, since even the largest frame of 30720
    // bytes fits in 16 bits.
    EXPECT_EQ(frame[0] | frame[1] << 8, static_cast<int>(text.size() + 5));
    EXPECT_EQ(frame[4], 2);
}

// Whole doubles keep a trailing .0 and large ones change to exponent form: 2e11 is still written
// out, 1e15 is not.
TEST(Frames, NumbersAreWrittenAsTheServerReadsThem) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{1234567.0, "1234567.0"}, {0.5, "0.5"},    {-3, "-3.0"},
                 {2e11, "200000000000.0"}, {1e15, "1E+15"}, {1.5e20, "1.5E+20"}};
    for (const auto& c : cases) EXPECT_EQ(online::JsonDouble(c.value), c.text) << c.value;
    online::MessageBody body;
    body.Add("age", 61).Add("money", std::int64_t{1234567}).Add("value", 1234567.0).Add("q", "a\"b\\c\n");
    EXPECT_EQ(body.ToJson(), R"({"age":61,"money":1234567,"value":1234567.0,"q":"a\"b\\c\u000A"})");
}

// Two frames arrive cut at every possible place, then all together, then one byte at a time.
TEST(Frames, EveryFrameComesOutOnceAndInOrderWhereverTheReadsEnd) {
    const Bytes stream = test::Join({PeerFrame(R"(["a",{"x":1}])"), PeerFrame(R"(["bb"])"), PeerFrame("[\"c\"]")});
    const std::vector<std::string> expected{R"(["a",{"x":1}])", R"(["bb"])", "[\"c\"]"};
    // The cut runs from 0 to the full size inclusive, so an empty first read and an empty second
    // read are covered too. Each cut gets a fresh reader, as leftovers would hide a lost byte.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameReader reader;
        std::vector<std::string> texts;
        ASSERT_EQ(reader.Feed(Bytes(stream.begin(), stream.begin() + cut), texts), FrameReader::Result::Ok);
        ASSERT_EQ(reader.Feed(Bytes(stream.begin() + cut, stream.end()), texts), FrameReader::Result::Ok);
        EXPECT_EQ(texts, expected) << "cut at " << cut;
        EXPECT_EQ(reader.Buffered(), 0u);
    }
    FrameReader reader;
    std::vector<std::string> texts;
    for (const auto byte : stream) reader.Feed({byte}, texts);
    EXPECT_EQ(texts, expected);
}

TEST(Frames, ALengthOutsideTheLinksFramesDropsTheBuffer) {
    const struct {
        std::int64_t length;
        bool ok;
        std::size_t texts;  // an empty frame is whole at once; a longer one waits for its bytes
    } cases[] = {{4, false, 1},     {5, true, 2},   {30720, true, 1},
                 {30721, false, 1}, {-1, false, 1}, {0x7FFFFFFF, false, 1}};
    for (const auto& c : cases) {
        // The cast turns -1 into 0xFFFFFFFF, so the shifts below write four 0xFF bytes.
        const auto length = static_cast<std::uint32_t>(c.length);
        Bytes bytes = test::PeerFrame("[\"ok\"]");
        // Only the five header bytes follow the good frame. A length of 5 is therefore complete at
        // once and adds an empty text, while 30720 is accepted but still waits for 30715 bytes.
        bytes.insert(bytes.end(),
                     {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                      static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24), 1});
        FrameReader reader;
        std::vector<std::string> texts;
        const auto result = reader.Feed(bytes, texts);
        EXPECT_EQ(result == FrameReader::Result::Ok, c.ok) << c.length;
        // The frame before the bad one still counts; after a bad length nothing is kept.
        ASSERT_EQ(texts.size(), c.texts) << c.length;
        EXPECT_EQ(texts[0], "[\"ok\"]");
        if (!c.ok) {
            EXPECT_EQ(reader.Buffered(), 0u);
        }
    }
}

TEST(Frames, ALargestFrameMayFollowAPartFrame) {
    // The ten characters taken off are the eight before the filler and the two after it, which
    // makes the whole frame exactly 30720 bytes.
    const std::string big = "[\"big\",\"" + std::string(30720 - 5 - 10, 'x') + "\"]";
    ASSERT_EQ(big.size() + 5, 30720u);
    const Bytes stream = test::Join({PeerFrame("[\"small\"]"), PeerFrame(big)});
    FrameReader reader;
    std::vector<std::string> texts;
    // Seven bytes are the header and two characters of the small frame. With that part held back,
    // both reads bring 14 + 30720 bytes, more than one largest frame, and none may be refused for
    // it.
    reader.Feed(Bytes(stream.begin(), stream.begin() + 7), texts);
    reader.Feed(Bytes(stream.begin() + 7, stream.end()), texts);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], big);
}

// A body sent as a JSON string is unwrapped, an object is passed on as its text, and a missing
// body becomes an empty string. A cut-off object still yields a message with its last character
// gone, but a bare number as body is refused.
TEST(Frames, ReceivedTextsGiveANameAndTheBodyItsListenersGet) {
    const struct {
        const char* text;
        bool read;
        const char* name;
        const char* body;
    } cases[] = {
        {R"(["user_plat_rsp_s1","{\"err\":\"ok\"}"])", true, "user_plat_rsp_s1", R"({"err":"ok"})"},
        {R"(["get_user_ranklist_rsp",{"err":"ok","ranklist":[]}])", true, "get_user_ranklist_rsp",
         R"({"err":"ok","ranklist":[]})"},
        {R"(["heart_beat_rsp"])", true, "heart_beat_rsp", ""},
        {R"(["x",{"broken":)", true, "x", R"({"broken")"},
        {R"(["heart_beat_rsp",5])", false, "", ""},
        {"garbage", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        const auto message = online::ReadServerMessage(c.text);
        ASSERT_EQ(message.has_value(), c.read) << c.text;
        if (!message) continue;
        EXPECT_EQ(message->name, c.name) << c.text;
        EXPECT_EQ(message->body, c.body) << c.text;
    }
}

}  // namespace
