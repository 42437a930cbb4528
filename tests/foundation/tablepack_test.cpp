// The packer stops on broken sources with file, row and column.
#include <gtest/gtest.h>

#include <fstream>

#include "checks.h"
#include "csv.h"
#include "foundation/tables/game_data_table_parser.h"
#include "foundation/tables/util_convert.h"
#include "foundation_fixture.h"
#include "pack.h"
#include "schema.h"

using namespace tablepack;

namespace {

// Each test lays out its own source tree in a temporary directory: tables, texts and art. Nothing
// is shared between tests through the disk.
class PackTest : public ::testing::Test {
protected:
    // Binary mode keeps the line breaks as given, which the row numbers depend on. The stream is a
    // temporary and closes at the end of its statement, so the file is complete before a packer
    // opens it.
    void Write(const std::string& relative, const std::string& text) {
        const auto file = dir.Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    Settings TheSettings() const { return {dir.Path() / "tables", dir.Path() / "text", {dir.Path() / "art"}}; }
    /// Packs one table and gives the problems as "row:column message".
    std::vector<std::string> PackProblems(const std::string& table) {
        // A new report for each call, so the problems of one table do not turn up in the list of
        // the next.
        Report report;
        Content content(TheSettings(), report);
        PackTable(content, table, dir.Path() / "out.data");
        return Lines(report);
    }
    // Keeps only the file name, since the temporary directory differs from run to run. The order
    // of the report is kept, so the expected lists below fix the order of the checks too.
    static std::vector<std::string> Lines(const Report& report) {
        std::vector<std::string> lines;
        for (const auto& p : report.Problems())
            lines.push_back(std::filesystem::path(p.file).filename().string() + ":" + std::to_string(p.row) + ":" +
                            std::to_string(p.column) + " " + p.message);
        return lines;
    }
    test::TempDir dir;
};

// Three header rows give names, types and captions, so the first data row is row 4. The price is
// quoted because it holds a comma. Tests append further rows from row 5 on.
const char* kGoods =
    "ID,Name,price,sell,icon\n"
    "int,key,double,bool,img\n"
    "编号,名称,价格,能否出售,图标\n"
    "1006,tx_goods_silk,\"1,200.5\",yes,icon_silk\n";

}  // namespace

// One text covers a byte order mark, which must not stick to the first field, a comma and doubled
// quotes inside a quoted field, both kinds of line end, and a blank line.
TEST(Csv, QuotesLineBreaksAndErrors) {
    Report report;
    const auto records = ParseCsv(
        "\xEF\xBB\xBF"
        "a,\"b,\"\"c\"\"\"\r\n\r\n\"line\nbreak\",x\n",
        "t.csv", report);
    ASSERT_TRUE(report.Ok());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields, (std::vector<std::string>{"a", "b,\"c\""}));
    EXPECT_EQ(records[1].line, 3);
    EXPECT_EQ(records[1].fields[0], "line\nbreak");

    // The column is the number of the field, not of the character: the stray quote in the second
    // text is the fourth character but lies in field 2. A quote that is never closed is reported
    // where its field begins.
    for (const auto& [text, where] : std::vector<std::pair<std::string, std::string>>{
             {"a,b\nc,\"d\"x\n", "2:2"}, {"a,b\"c\n", "1:2"}, {"a\n\"open\n", "2:1"}}) {
        Report bad;
        ParseCsv(text, "t.csv", bad);
        ASSERT_EQ(bad.Problems().size(), 1u) << text;
        EXPECT_EQ(std::to_string(bad.Problems()[0].row) + ":" + std::to_string(bad.Problems()[0].column), where);
    }
}

TEST(Schema, TypeRowGrammar) {
    // A type is a base, then optionally a list separator in brackets, then optionally an arrow and
    // the table whose ids the cells must name. An arrow with no table after it is refused.
    const auto list = ParseColumnType("int[;]->Goods/GoodsData");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->base, BaseType::Int);
    EXPECT_EQ(list->listSeparator, ';');
    EXPECT_EQ(list->reference, "Goods/GoodsData");
    EXPECT_FALSE(ParseColumnType("integer"));
    EXPECT_FALSE(ParseColumnType("int->"));
    // CheckValue gives a problem or nothing, so EXPECT_FALSE means that the value is good.
    EXPECT_FALSE(CheckValue(BaseType::Int, "-12"));
    EXPECT_TRUE(CheckValue(BaseType::Int, "12.0"));
    // A short ends at 32767, so the range is checked as well as the digits.
    EXPECT_TRUE(CheckValue(BaseType::Short, "40000"));
    EXPECT_FALSE(CheckValue(BaseType::Float, "1,000.5"));
    EXPECT_TRUE(CheckValue(BaseType::Bool, "Yes"));
    EXPECT_FALSE(CheckValue(BaseType::Params, "3003_1_double_0.25;1_0_int_3"));
    // Both the type word and its value are checked: "dbl" is no type, and 0.5 in the next line is
    // no int.
    EXPECT_TRUE(CheckValue(BaseType::Params, "3003_1_dbl_0.25"));
    EXPECT_TRUE(CheckValue(BaseType::Params, "3003_1_int_0.5"));
}

TEST_F(PackTest, GoodTableIsPackedForTheGamesReader) {
    // All four files are needed. The key and img cells are looked up in the text and image
    // sources, and the image path, which has no extension, must lead to a picture under art.
    Write("tables/Goods/GoodsData.csv", kGoods);
    Write("text/economy.csv", "keyName,CN_content\ntx_goods_silk,丝绸\n");
    Write("text/images.csv", "keyName,CN_img_Path\nicon_silk,goods/silk\n");
    Write("art/goods/silk.svg", "<svg/>");
    EXPECT_EQ(PackProblems("Goods/GoodsData"), std::vector<std::string>{});
    std::ifstream in(dir.Path() / "out.data", std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    ReadExcel::GameDataTableParser parse(bytes, "out");
    // The packer stores the cell as its text, comma included. It becomes a number only when the
    // reader converts it.
    EXPECT_EQ(parse.GetFieldValue("price"), "1,200.5");
    EXPECT_EQ(Util::ToDouble(parse.GetFieldValue("price")), 1200.5);
}

TEST_F(PackTest, BrokenCellsUnknownIdsAndMissingKeysStopWithRowAndColumn) {
    // Row 5 repeats id 1006 and has a bad price and a bad flag, row 6 names two missing keys, and
    // row 7 has one field too many.
    Write("tables/Goods/GoodsData.csv",
          std::string(kGoods) + "1006,tx_goods_tea,abc,Yes,\n1007,tx_none,1,no,icon_none\n1008,x,1,no,,extra\n");
    // Row 4 lists an unknown id 9. Row 5 leaves both references empty, which is allowed. Row 6
    // lacks its id and has a gap in its list.
    Write("tables/Industry/IndustryData.csv",
          "ID,goods,needs\nint,int->Goods/GoodsData,int[;]->Goods/"
          "GoodsData\n编号,产出,所需\n1,1006,1006;9\n2,,\n,1006,1006;;1006\n");
    Write("text/economy.csv", "keyName,CN_content\ntx_goods_silk,丝绸\ntx_goods_tea,茶叶\n");
    Write("text/images.csv", "keyName,CN_img_Path\nicon_silk,goods/silk\n");
    Write("art/goods/silk.svg", "<svg/>");
    // Keys are looked up after the cells and row shapes have been checked, so row 7 comes before
    // row 6. Column 0 stands for the whole row. A row of the wrong width is not looked into
    // further: its unknown key x goes unreported.
    EXPECT_EQ(PackProblems("Goods/GoodsData"),
              (std::vector<std::string>{
                  "GoodsData.csv:5:3 price：\"abc\" 不是数字", "GoodsData.csv:5:4 sell：\"Yes\" 应为 yes 或 no",
                  "GoodsData.csv:5:1 ID 1006 与第 4 行重复", "GoodsData.csv:7:0 有 6 个字段，表头有 5 列",
                  "GoodsData.csv:6:2 文本包中没有键 tx_none", "GoodsData.csv:6:5 图片包中没有键 icon_none"}));
    // One problem is enough to keep the output from being written.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out.data"));
    // 1006 counts as a known id although GoodsData itself does not pack, so one broken table does
    // not bring a false error for each reference to it.
    EXPECT_EQ(
        PackProblems("Industry/IndustryData"),
        (std::vector<std::string>{"IndustryData.csv:6:1 ID 为空", "IndustryData.csv:6:3 列表中有空项：\"1006;;1006\"",
                                  "IndustryData.csv:4:3 未知的 ID 9（Goods/GoodsData）"}));
}

TEST_F(PackTest, TextKeysAreUniqueAndPlain) {
    Write("text/a.csv", "keyName,CN_content\ntx_a,甲\nbad//key,乙\ntx_empty,\n");
    Write("text/b.csv", "keyName,CN_content\ntx_a,又一个甲\n");
    Report report;
    Content content(TheSettings(), report);
    EXPECT_FALSE(PackTexts(content, dir.Path() / "texts.data"));
    // Keys must be unique across all text files, not just within one. The message for the repeated
    // key names the place where it was first seen, here row 2 of a.csv.
    EXPECT_EQ(Lines(report),
              (std::vector<std::string>{
                  "a.csv:3:1 键名不能含有 //：bad//key", "a.csv:4:2 tx_empty 的内容为空",
                  "b.csv:2:1 键名重复：tx_a（已见于 " + (dir.Path() / "text/a.csv").generic_string() + ":2）"}));
}

TEST_F(PackTest, TextPackGainsTraditionalText) {
    // The doubled backslash puts a backslash and an n into the cell, not a line break.
    Write("text/a.csv", "keyName,CN_content\ntx_a,\"银两{0}，<color=#FF0000FF>为</color>\\n开张\"\n");
    Report report;
    Content content(TheSettings(), report);
    ASSERT_TRUE(PackTexts(content, dir.Path() / "texts.data"));
    std::ifstream in(dir.Path() / "texts.data", std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    ReadExcel::GameDataTableParser parse(bytes, "texts");
    // The source has no TW_content column; the packer derives it from CN_content. Placeholder,
    // colour tag and escape must come through untouched, and only the Chinese characters change.
    EXPECT_EQ(parse.GetFieldValue("TW_content"), "銀兩{0}，<color=#FF0000FF>爲</color>\\n開張");
}

TEST_F(PackTest, VerifyWantsEveryListedSourceOnlyThoseAndTheFeatureChecks) {
    // Both tables have header rows and no data. GoodsData is on the list of tables and Extra is
    // not, so only Extra is reported as unlisted.
    Write("tables/Goods/GoodsData.csv", "ID\nint\n编号\n");
    Write("tables/Goods/Extra.csv", "ID\nint\n编号\n");
    static int runs = 0;
    // The static initialiser registers the check once in the process. The counter is static so
    // that the lambda can reach it without a capture.
    static const bool registered = RegisterCheck("test_check", [](Content&, Report& report) {
        ++runs;
        report.Error("rule", 1, 1, "特性检查");
    });
    (void)registered;
    Report report;
    Content content(TheSettings(), report);
    EXPECT_FALSE(Verify(content));
    const auto lines = Lines(report);
    // The listed tables that have no source in this directory. Adding a table to the list or
    // taking one off changes this number.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& l) { return l.find("缺少配置表源文件") != std::string::npos; }),
              68);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Extra.csv:0:0 不在配置表清单中：Goods/Extra"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "rule:1:1 特性检查"), lines.end());
    EXPECT_EQ(runs, 1);
}

TEST_F(PackTest, EventsOfferNoGroomToAHeroButMayToHisDaughter) {
    // The three events stand in rows 4 to 6. The first speaks of a young gentleman but asks for
    // the daughter's hand, so it suits a hero. The second has him propose to the player, and the
    // third gives the player a bride, which does not suit a heroine.
    Write("tables/DailyEvent/DailyEventData.csv",
          "ID,text\nint,key\n编号,文本\n1,tx_event_1\n2,tx_event_2\n3,tx_event_3\n");
    Write("text/events.csv",
          "keyName,CN_content\ntx_event_1,孙家为他家公子向你家的闺女求亲\ntx_event_2,一位公子托媒人向你求亲\n"
          "tx_event_3,员外要把独女许给你\n");
    Report report;
    Content content(TheSettings(), report);
    const auto& checks = Checks();
    // The check is found by name and run alone. Through Verify, its two lines would be mixed with
    // those for the missing tables.
    const auto told = std::find_if(checks.begin(), checks.end(),
                                   [](const NamedCheck& c) { return c.name == "events_told_for_heroine"; });
    ASSERT_NE(told, checks.end());
    told->check(content, report);
    EXPECT_EQ(Lines(report),
              (std::vector<std::string>{
                  "DailyEventData.csv:5:0 tx_event_2 讲给男主人公听，却说到了「公子」",
                  "DailyEventData.csv:6:0 tx_event_3 说到了「独女」，女主人公读来不对：另写一条 tx_event_3_male"}));
}
