// The data table file and its reader, on bytes that the game's own writer did not make.
#include <gtest/gtest.h>

#include <cmath>
#include <typeinfo>

#include "foundation/tables/game_data_table_parser.h"
#include "foundation/tables/game_data_table_writer.h"
#include "foundation/tables/string_to_struct.h"
#include "foundation/tables/util_convert.h"
#include "foundation/tables/zlib_helper.h"
#include "foundation_fixture.h"

using ReadExcel::GameDataTableParser;
using test::ByteList;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Builds the file with the test helpers and not with GameDataTableWriter, so a mistake shared by
// writer and reader cannot hide.
GameDataTableParser Parse(const Rows& rows) { return GameDataTableParser(test::TableFile(rows), "test"); }

// The type row says int for every column, even where a test stores text: the reader hands out
// cells as text and leaves the types alone.
Rows Header(std::vector<std::string> names) {
    return {names, std::vector<std::string>(names.size(), "int"), std::vector<std::string>(names.size(), "说明")};
}

}  // namespace

TEST(TableFile, PayloadLayoutByHand) {
    // Rows 3, columns 1: "ID" / "int" / "编号" (6 bytes of UTF-8), each cell a uint16 count and its bytes.
    const ByteList expected{3, 0,   0,   0,   1, 0, 0,    0,    2,    0,    'I',  'D', 3,
                            0, 'i', 'n', 't', 6, 0, 0xE7, 0xBC, 0x96, 0xE5, 0x8F, 0xB7};
    EXPECT_EQ(GameDataTableWriter::Payload({{"ID"}, {"int"}, {"编号"}}), expected);
    // The payload is scrambled first and deflated second, so the reader has to inflate before it
    // applies the key.
    auto parse = GameDataTableParser(test::Deflate(test::Scramble(expected)), "test");
    EXPECT_EQ(parse.FieldName(), std::vector<std::string>{"ID"});
    // Three header rows and no data put the reader at the end from the start.
    EXPECT_TRUE(parse.Eof());
}

TEST(TableFile, ReadsRowsInOrderFromTheFirstDataRow) {
    Rows rows = Header({"ID", "Name"});
    rows.push_back({"1", "丝绸"});
    rows.push_back({"2", "茶叶"});
    auto parse = Parse(rows);
    ASSERT_FALSE(parse.Eof());
    // The reader stands on the first data row as soon as it is built, so a loop reads first and
    // calls Next afterwards. Calling Next first would skip a row.
    EXPECT_EQ(parse.GetFieldValue("Name"), "丝绸");  // before any Next: row 3
    parse.Next();
    EXPECT_EQ(parse.GetFieldValue("ID"), "2");
    parse.Next();
    EXPECT_TRUE(parse.Eof());
    EXPECT_EQ(parse.GetFieldValue("ID"), std::nullopt);
    parse.Next();  // stays at the end
    EXPECT_TRUE(parse.Eof());
    EXPECT_EQ(parse.GetFieldValue("Missing"), std::nullopt);
}

TEST(TableFile, LaterOfTwoEqualNamesWinsAndEmptyNamesAreStoredButNotFound) {
    Rows rows = Header({"ID", "price", "", "x", "price"});
    rows.push_back({"7", "10", "hidden", "y", "40"});
    auto parse = Parse(rows);
    // Columns 1 and 4 are both called price. The later one takes the name, so 40 is found and 10
    // cannot be reached by name.
    EXPECT_EQ(parse.GetFieldValue("price"), "40");
    EXPECT_EQ(parse.GetFieldValue(""), std::nullopt);
    EXPECT_EQ(parse.FieldName().size(), 5u);
    EXPECT_EQ(parse.FieldName()[2], "");
}

TEST(TableFile, KeyCoversTheCountsAndRepeatsOverLongPayloads) {
    // A long cell runs the 22-byte key round several times; unscrambled counts would read as garbage.
    Rows rows = Header({"ID", "Text"});
    rows.push_back({"1", std::string(200, 'a') + "尾"});
    auto parse = Parse(rows);
    // The count includes the three header rows: 3 + 1.
    EXPECT_EQ(parse.RowCount(), 4);
    EXPECT_EQ(parse.GetFieldValue("Text"), std::string(200, 'a') + "尾");

    // Without scrambling, the key turns good counts into nonsense, and the load is refused instead
    // of yielding a wrong table.
    ByteList unscrambled = test::Deflate(test::TablePayload(rows));
    EXPECT_THROW(GameDataTableParser(unscrambled, "plain"), TableLoadError);
}

TEST(TableFile, ShortPayloadReadsAsZeros) {
    ByteList payload = test::TablePayload({{"ID", "Name"}, {"", ""}, {"", ""}, {"5", "ab"}});
    // The cell's count still says 2 while only the "a" is left. The missing byte reads as zero, so
    // the value has two characters, the second a NUL.
    payload.pop_back();  // cut the last cell's last byte
    auto parse = GameDataTableParser(test::Deflate(test::Scramble(payload)), "test");
    EXPECT_EQ(parse.GetFieldValue("Name"), std::string("a\0", 2));
    // Counts alone, nothing more: every cell reads empty.
    ByteList countsOnly;
    test::AppendLe(countsOnly, 4, 4);
    test::AppendLe(countsOnly, 2, 4);
    auto empty = GameDataTableParser(test::Deflate(test::Scramble(countsOnly)), "test");
    // Four rows are declared, so row 3 exists and the reader is not at the end, though no cell has
    // any bytes.
    EXPECT_FALSE(empty.Eof());
    EXPECT_EQ(empty.GetFieldValue("ID"), std::nullopt);  // row 0 held no names either
}

TEST(TableFile, DamagedFilesFailWithTheirName) {
    const ByteList good = test::TableFile(Header({"ID"}));
    ByteList truncated(good.begin(), good.end() - 6);
    ByteList negative;
    // All four bytes become 0xFF, which a signed 32-bit count reads as -1.
    test::AppendLe(negative, static_cast<std::uint32_t>(-1), 4);
    test::AppendLe(negative, 1, 4);
    ByteList huge;
    // Rows times columns goes far beyond 32 bits here, so the sizes must be refused before a
    // product of them is used to reserve memory.
    test::AppendLe(huge, 0x7fffffff, 4);
    test::AppendLe(huge, 0x7fffffff, 4);
    // Rows without columns, or columns without rows, hold no cells, but each row and name takes room.
    ByteList rowsOnly, columnsOnly;
    test::AppendLe(rowsOnly, 0x7fffffff, 4);
    test::AppendLe(rowsOnly, 0, 4);
    test::AppendLe(columnsOnly, 0, 4);
    test::AppendLe(columnsOnly, 0x7fffffff, 4);
    // A file of 20 KB that would inflate to 20 MB, past anything a table holds.
    const ByteList bomb = test::Deflate(ByteList(GameDataTableParser::kMaxInflatedBytes + 4 * 1024 * 1024, 0));
    // Makes sure the input really is small, so that it is the inflated size which gets it refused.
    ASSERT_LT(bomb.size(), 32u * 1024);
    for (const ByteList& bytes : {ByteList{}, ByteList{1, 2, 3}, truncated, test::Deflate(test::Scramble(negative)),
                                  test::Deflate(test::Scramble(huge)), test::Deflate(test::Scramble(rowsOnly)),
                                  test::Deflate(test::Scramble(columnsOnly)), bomb}) {
        try {
            GameDataTableParser parse(bytes, "Goods/GoodsData.data");
            // Without this line, a file that loads without complaint would pass the test
            // unnoticed.
            ADD_FAILURE() << "read a damaged file";
        } catch (const TableLoadError& error) {
            EXPECT_EQ(error.File(), "Goods/GoodsData.data");
            EXPECT_FALSE(error.Reason().empty());
        }
    }
}

TEST(TableFile, WriterRoundTripAndRefusals) {
    Rows rows = Header({"ID", "Name"});
    rows.push_back({"3", "盐"});
    auto parse = GameDataTableParser(GameDataTableWriter::Encode(rows), "written");
    EXPECT_EQ(parse.GetFieldValue("Name"), "盐");
    // All rows must be as wide as the first, since the payload stores a single column count for
    // the table.
    EXPECT_THROW(GameDataTableWriter::Encode({{"a", "b"}, {"c"}}), std::invalid_argument);
    // A cell's length is a uint16, so 65535 bytes is the most it can hold and 65536 is one too
    // many.
    EXPECT_THROW(GameDataTableWriter::Encode({{std::string(65536, 'x')}}), std::invalid_argument);
}

TEST(ZlibHelperTest, InflatesLargeStreamsAndRefusesNoStream) {
    ByteList big(100000);
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7 % 251);
    // The second argument is the most bytes the result may have. The exact size passes, and one
    // byte less is refused below.
    EXPECT_EQ(ZlibHelper::DeCompressBytes(test::Deflate(big), big.size()), big);
    // The cast picks the pointer overload. No list at all gives no result, while an empty list is
    // a broken stream and throws.
    EXPECT_EQ(ZlibHelper::DeCompressBytes(static_cast<const ByteList*>(nullptr), 1), std::nullopt);
    EXPECT_THROW(ZlibHelper::DeCompressBytes(ByteList{}, 1), ZlibHelper::Error);
    EXPECT_THROW(ZlibHelper::DeCompressBytes(test::Deflate(big), big.size() - 1), ZlibHelper::Error);
}

// Cells that cannot be read as numbers give zero and do not throw, so a bad cell looks just like a
// real 0. ToUnescape is the exception: it throws when there is no text.
TEST(UtilConvert, CellTexts) {
    EXPECT_EQ(Util::ToInt("12"), 12);
    EXPECT_EQ(Util::ToInt(" -12 "), -12);
    EXPECT_EQ(Util::ToInt("12.0"), 0);
    // One above the largest int. It gives 0 and neither wraps round nor stops at the limit; 40000
    // as a short does the same.
    EXPECT_EQ(Util::ToInt("2147483648"), 0);
    EXPECT_EQ(Util::ToInt(std::nullopt), 0);
    EXPECT_EQ(Util::ToLong("9000000000"), 9000000000LL);
    EXPECT_EQ(Util::ToShort("40000"), 0);
    EXPECT_EQ(Util::ToShort("-300"), -300);
    EXPECT_FLOAT_EQ(Util::ToFloat("1,000.5"), 1000.5f);
    EXPECT_FLOAT_EQ(Util::ToFloat("2.5e3"), 2500.0f);
    EXPECT_EQ(Util::ToFloat("abc"), 0.0f);
    // Above the largest float, about 3.4e38, the result is 0 and not infinity.
    EXPECT_EQ(Util::ToFloat("1e39"), 0.0f);
    EXPECT_EQ(Util::ToDouble(std::nullopt), 0.0);
    EXPECT_DOUBLE_EQ(Util::ToDouble("-0.125"), -0.125);
    EXPECT_TRUE(Util::ToBool("yes"));
    EXPECT_FALSE(Util::ToBool("Yes"));
    EXPECT_FALSE(Util::ToBool(std::nullopt));
    EXPECT_EQ(Util::ToUnescape(R"(一\n二\t\u4E09\\)"), "一\n二\t三\\");
    EXPECT_THROW(Util::ToUnescape(std::nullopt), std::invalid_argument);
    EXPECT_EQ(Util::NumFormat3(1234567.89), "1,234,568");
    // Rounding comes before grouping: -999.6 becomes -1000, which then needs a separator.
    EXPECT_EQ(Util::NumFormat3(-999.6), "-1,000");
    EXPECT_EQ(Util::NumFormat3(12), "12");
    // Floors go down, not towards zero, so -1.5 gives -2.
    EXPECT_EQ(Util::FToFloor(-1.5f), -2.0);
    EXPECT_EQ(Util::DToFloor(2.99), 2.0);
}

TEST(StringToStructTest, ParsesTypedParameters) {
    StringToStruct entry;
    // The parts are skill id, level id, type word and value, parted by underscores. The value
    // stays text until GetValue converts it.
    entry.Init("3003_1_double_0.25");
    EXPECT_EQ(entry.skillID, 3003);
    EXPECT_EQ(entry.levelID, 1);
    EXPECT_EQ(entry.structType, StructType::Double);
    EXPECT_EQ(entry.value, "0.25");
    EXPECT_DOUBLE_EQ(entry.GetValue<double>(), 0.25);
    // The type asked for must be the one the text named: a double is not handed out as a float.
    EXPECT_THROW(entry.GetValue<float>(), std::bad_cast);

    StringToStruct untouched;
    untouched.Init("   ");
    EXPECT_EQ(untouched.skillID, 0);
    // A fifth part is ignored, while fewer than four parts throw, as shown below.
    untouched.Init("1_2_int_5_extra");
    EXPECT_EQ(untouched.GetValue<std::int32_t>(), 5);
    // Type words are matched by case, so "Float" is unknown and the type becomes None. GetValue
    // then gives the type's zero, without looking at 1.5 or throwing bad_cast.
    untouched.Init("0_0_Float_1.5");
    EXPECT_EQ(untouched.structType, StructType::None);
    EXPECT_EQ(untouched.GetValue<float>(), 0.0f);

    StringToStruct bad;
    EXPECT_THROW(bad.Init("1_2_int"), std::invalid_argument);
    EXPECT_THROW(bad.Init("a_2_int_5"), std::invalid_argument);
    // Init reads the two ids but not the value, so a bad id fails in Init and a bad value only
    // when GetValue is called.
    bad.Init("1_2_int_x");
    EXPECT_THROW(bad.GetValue<std::int32_t>(), std::invalid_argument);
}
