// The byte stream, the message text of the online link and the time helpers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include <nlohmann/json.hpp>
#include "foundation/stream/game_memory_stream.h"

#include "foundation/stream/json_tools.h"
#include "foundation/stream/time_tool.h"

// The values carry no type marks, so they must be read back in the order and with the widths they
// were written in.
TEST(MemoryStream, LittleEndianNumbersAndShortReads) {
    Game_MemoryStream out;
    out.WriteShort(-2);
    out.WriteUInt(0xA1B2C3D4);
    out.WriteLong(-3);
    out.WriteFloat(1.5f);
    out.WriteDouble(-0.25);
    out.WriteBool(true);
    out.WriteUTF8String("盐");
    // The short fills bytes 0 and 1, so byte 2 is the first of 0xA1B2C3D4.
    EXPECT_EQ(out.Bytes()[2], 0xD4);  // low byte first
    Game_MemoryStream in(out.Bytes());
    EXPECT_EQ(in.ReadShort(), -2);
    EXPECT_EQ(in.ReadUInt(), 0xA1B2C3D4u);
    EXPECT_EQ(in.ReadLong(), -3);
    EXPECT_EQ(in.ReadFloat(), 1.5f);
    EXPECT_EQ(in.ReadDouble(), -0.25);
    EXPECT_TRUE(in.ReadBool());
    EXPECT_EQ(in.ReadUTF8String(), "盐");
    EXPECT_FALSE(in.ReadBool());  // at the end

    Game_MemoryStream two({0x34, 0x12});
    // An int wants four bytes and only two are there. The missing high ones count as zero: 0x34 +
    // 0x12 * 256 = 0x1234.
    EXPECT_EQ(two.ReadInt(), 0x1234);
    Game_MemoryStream notOne({2});
    // Only a byte of 1 is known here to read as true; 2 does not, so this is no test for nonzero.
    EXPECT_FALSE(notOne.ReadBool());
}

TEST(MemoryStream, TextLengthLimits) {
    Game_MemoryStream out;
    out.WriteUTF8String(std::string(65535, 'a'));
    // 65535 bytes of text and the two bytes of its count.
    EXPECT_EQ(out.Length(), 65537u);
    EXPECT_THROW(out.WriteUTF8String(std::string(65536, 'a')), Game_MemoryStream::TooLong);
    // The length is checked before anything is written, so a refused text leaves not even its
    // count in the stream.
    EXPECT_EQ(out.Length(), 65537u);
    EXPECT_THROW(out.WriteUTF8String_Int(std::string(655351, 'a')), Game_MemoryStream::TooLong);
    try {
        out.WriteUTF8String(std::string(70000, 'a'));
    } catch (const Game_MemoryStream::TooLong& error) {
        EXPECT_STREQ(error.what(), "字符串超出了最大限制");
    }
}

TEST(JsonToolsTest, MessagesAndTheirParts) {
    // A body of "{}" is dropped and the message holds its name alone: ten letters, two quotes and
    // two brackets make the 14 characters checked next.
    EXPECT_EQ(JsonTools::JsonDataToJson("heart_beat", "{}"), R"(["heart_beat"])");
    EXPECT_EQ(JsonTools::JsonDataToJson("heart_beat", "{}").size(), 14u);
    EXPECT_EQ(JsonTools::JsonDataToJson("report", R"({"age":60,"name":"沈"})"), R"(["report",{"age":60,"name":"沈"}])");
    // StrToJson joins the two texts as they are. The quote inside the name is not escaped and the
    // body is not parsed, so the caller answers for both.
    EXPECT_EQ(JsonTools::StrToJson("a\"b", "{x}"), "[\"a\"b\",{x}]");
    EXPECT_EQ(JsonTools::JsonToJsonData(R"([1,"a"])").size(), 2u);

    const std::string message = R"(["rank_rsp",{"list":[{"n":"甲"}]}])";
    EXPECT_EQ(JsonTools::GetFuncName(message), "rank_rsp");
    EXPECT_EQ(JsonTools::GetFuncBody(message), R"({"list":[{"n":"甲"}]})");
    // Text from the server that is not a message gives no result, never a failure.
    EXPECT_EQ(JsonTools::GetFuncBody(R"(["rank_rsp","x"])"), std::nullopt);
    EXPECT_EQ(JsonTools::GetFuncBody(""), std::nullopt);
    // The text ends inside a string, so it cannot be parsed; that gives no result, just as the
    // empty text does.
    EXPECT_EQ(JsonTools::GetFuncName(R"(["rank)"), std::nullopt);
    EXPECT_EQ(JsonTools::GetFuncName(""), std::nullopt);
}

TEST(TimeToolTest, DefaultTextsReadAsTheirDates) {
    using TimeTool::MakeDateTime;
    EXPECT_EQ(TimeTool::ParseDateTime("5/23/2019 0:00:00 AM"), MakeDateTime(2019, 5, 23));
    EXPECT_EQ(TimeTool::ParseDateTime("5/23/1949 0:00:00 AM"), MakeDateTime(1949, 5, 23));
    EXPECT_EQ(TimeTool::ParseDateTime("2019/6/15"), MakeDateTime(2019, 6, 15));
    // Twelve AM is hour 0, so 12:05:09 AM becomes 0:05:09 of the same day.
    EXPECT_EQ(TimeTool::ParseDateTime("12/31/2026 12:05:09 AM"), MakeDateTime(2026, 12, 31, 0, 5, 9));
    EXPECT_EQ(TimeTool::ParseDateTime("3/2/2024 4:59:00 PM"), MakeDateTime(2024, 3, 2, 16, 59));
    EXPECT_EQ(TimeTool::ParseDateTime("2024-03-02 06:10:00"), MakeDateTime(2024, 3, 2, 6, 10));
    // In turn: nothing, month 13, a 30 February, a time without a date, hour 13 together with PM,
    // plain letters, and a date without a four-digit year.
    for (const char* bad : {"", "2019/13/1", "2/30/2024", "13:00:00 PM", "5/23/2019 13:00:00 PM", "abc", "1/2/3"})
        EXPECT_EQ(TimeTool::ParseDateTime(bad), std::nullopt) << bad;
    // Just after midnight, half past noon and the last second of the day are where a twelve-hour
    // text most easily loses its half of the day.
    for (const auto time :
         {MakeDateTime(2024, 3, 2, 0, 0, 1), MakeDateTime(2024, 3, 2, 12, 30), MakeDateTime(2024, 3, 2, 23, 59, 59)})
        EXPECT_EQ(TimeTool::ParseDateTime(TimeTool::FormatDateTime(time)), time);
    EXPECT_EQ(TimeTool::FormatDateTime(MakeDateTime(2024, 3, 2, 16, 5, 9)), "3/2/2024 4:05:09 PM");
}

TEST(TimeToolTest, ChinaTimeIgnoresTheLocalZone) {
    // 21:00 UTC on 1 March plus eight hours is 05:00 on 2 March, so the date has to move on as
    // well.
    const auto utc = std::chrono::sys_days{std::chrono::year{2024} / 3 / 1} + std::chrono::hours{21};
    for (const char* zone : {"Asia/Kathmandu", "America/Los_Angeles", "Pacific/Chatham"}) {
        // The C library takes up a changed TZ at tzset. The three zones lie far apart on both
        // sides of UTC, so any use of local time would show.
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_EQ(TimeTool::ToChinaTime(utc), TimeTool::MakeDateTime(2024, 3, 2, 5)) << zone;
    }
    // TZ belongs to the whole process, so tests that run later in it see this zone and not the
    // last one of the loop.
    setenv("TZ", "Asia/Kathmandu", 1);
    tzset();
}

// A stored stamp later than now comes back as its own text, whatever its format. An earlier, empty
// or unreadable one is replaced by now in the standard format.
TEST(TimeToolTest, NewTimeKeepsTheLaterStamp) {
    const auto now = TimeTool::MakeDateTime(2024, 3, 2, 8);
    EXPECT_EQ(TimeTool::GetNewTime(now, "3/5/2024 8:00:00 AM"), "3/5/2024 8:00:00 AM");
    EXPECT_EQ(TimeTool::GetNewTime(now, "2024/03/05"), "2024/03/05");  // unchanged, character for character
    EXPECT_EQ(TimeTool::GetNewTime(now, "3/1/2024 8:00:00 AM"), "3/2/2024 8:00:00 AM");
    EXPECT_EQ(TimeTool::GetNewTime(now, ""), "3/2/2024 8:00:00 AM");
    EXPECT_EQ(TimeTool::GetNewTime(now, "垃圾"), "3/2/2024 8:00:00 AM");
}

TEST(TimeToolTest, DurationTexts) {
    EXPECT_EQ(TimeTool::TranslateTimeFormat(3725), "01:02:05");
    // 90000 seconds are 86400 + 3600, so a day count and a dot go before the hours. Below one day
    // that part is left out.
    EXPECT_EQ(TimeTool::TranslateTimeFormat(90000), "1.01:00:00");
    EXPECT_EQ(TimeTool::TranslateTimeFormat(0.5f), "00:00:00");  // half to even
    EXPECT_EQ(TimeTool::TranslateTimeFormat(1.5f), "00:00:02");
    EXPECT_EQ(TimeTool::TranslateTimeFormat(-61), "-00:01:01");
}
