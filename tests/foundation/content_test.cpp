// The content that the build packed, read with the game's own reader.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ports/files.h"
#include "foundation/tables/game_data_table_parser.h"
#include "foundation/tables/record_tables.h"
#include "foundation/tables/util_convert.h"
#include "foundation_fixture.h"

namespace {

// Reads the directory named by LL_CONTENT_DIR instead of the temporary content folder that the
// base fixture gives its runtime.
class PackedContentTest : public test::FoundationTest {
protected:
    std::filesystem::path Packed() const {
        const char* dir = std::getenv("LL_CONTENT_DIR");
        // getenv returns null for an unset variable; the empty path stands for that, and SetUp
        // skips the test on it.
        return dir ? dir : "";
    }
    std::vector<std::uint8_t> ReadPacked(const std::string& path) const {
        engine::DiskFiles files(Packed(), dir.Path());
        // A failed read becomes an empty byte list, so the caller gets no separate sign of it.
        return files.ReadContent(path).value_or(std::vector<std::uint8_t>{});
    }
    void SetUp() override {
        if (Packed().empty()) GTEST_SKIP() << "LL_CONTENT_DIR is not set";
    }
};

}  // namespace

TEST_F(PackedContentTest, EveryListedTableReads) {
    for (const auto name : RecordTables::kNames) {
        const auto path = RecordTables::FilePath(name);
        ReadExcel::GameDataTableParser parse(ReadPacked(path), path);
        EXPECT_EQ(parse.FieldName().at(0), "ID") << path;
    }
}

TEST_F(PackedContentTest, TextPackHasItsTraditionalColumn) {
    ReadExcel::GameDataTableParser parse(ReadPacked("AutoLanguage/LanguageTextDic.data"), "text pack");
    bool found = false;
    for (; !parse.Eof(); parse.Next()) {
        // The loop goes on after a match, so every row with this key has both of its columns
        // checked.
        if (parse.GetFieldValue("keyName") != "childName_male") continue;
        found = true;
        EXPECT_NE(parse.GetFieldValue("CN_content")->find("书衡"), std::string_view::npos);
        EXPECT_NE(parse.GetFieldValue("TW_content")->find("書衡"), std::string_view::npos);
    }
    EXPECT_TRUE(found);
}

TEST_F(PackedContentTest, ChannelConfigurationIsForALocalDesktopBuild) {
    ReadExcel::GameDataTableParser parse(ReadPacked("AutoConfig/ChannelConfig.data"), "channel");
    std::map<std::string, std::string> values;
    for (; !parse.Eof(); parse.Next())
        values[Util::ToText(parse.GetFieldValue("keyName"))] = Util::ToText(parse.GetFieldValue("config_content"));
    EXPECT_EQ(values["channel"], "desktop");
    // These keys are tested with contains because operator[] would insert a missing one.
    for (const char* key : {"appId", "codeId", "version_url", "notice_url", "update_url"})
        EXPECT_TRUE(values.contains(key)) << key;
    // On its own this would also pass for a missing key, since operator[] creates an empty string;
    // the contains check above proves that the row is there.
    EXPECT_EQ(values["version_url"], "");
}
