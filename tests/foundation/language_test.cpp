/*
 * Checks the language packs, the text components that draw on them, and the sound table, all
 * through the game's own singletons. One group of tests writes small tables and pictures into a
 * temporary content folder and then lets the controllers read them. The other points the runtime
 * at the content named by LL_CONTENT_DIR and checks that the expected texts, names and clips are
 * there. In both groups the files and ports have to be in place before a controller's first use or
 * Init, because that is when they are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "foundation/format/random_names.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/language/replace.h"
#include "foundation/sound/sound_ctrl.h"
#include "foundation/sound/sound_db_model.h"
#include "foundation/tables/game_data_table_writer.h"
#include "recording_sound.h"
#include "support/engine_fixture.h"

namespace {

using Grid = GameDataTableWriter::Grid;

/// A runtime whose packs and tables are files the test writes, read by the game's own models.
class PackFiles : public test::EngineTest {
protected:
    // Encodes the rows with the game's table writer and puts them under the content folder. A
    // second write to the same path replaces the file, which the test of repeated keys relies on.
    void Write(const std::string& path, const Grid& rows) {
        const auto file = dir.Path() / "content" / path;
        std::filesystem::create_directories(file.parent_path());
        const auto bytes = GameDataTableWriter::Encode(rows);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    /// A text pack with its three header rows.
    void WriteTexts(const Grid& rows) {
        // The header rows give the column names, the types and the descriptions, so data starts at
        // the fourth row; with no rows given, the pack is valid but empty.
        Grid grid{{"keyName", "CN_content", "TW_content"}, {"string", "string", "string"}, {"键", "简", "繁"}};
        grid.insert(grid.end(), rows.begin(), rows.end());
        Write("AutoLanguage/LanguageTextDic.data", grid);
    }
    void WriteImages(const Grid& rows) {
        Grid grid{{"keyName", "CN_img_Path", "TW_img_Path"}, {"string", "string", "string"}, {"键", "简", "繁"}};
        grid.insert(grid.end(), rows.begin(), rows.end());
        Write("AutoLanguage/LanguageImgDic.data", grid);
    }
    // Puts a minimal picture where the look-up expects it: the key "ui/title" becomes
    // content/art/ui/title.svg.
    void WritePicture(const std::string& key) {
        const auto file = dir.Path() / "content" / "art" / (key + ".svg");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg'/>";
    }
};

TEST_F(PackFiles, TextsAreUnescapedAndCommentRowsSkipped) {
    // The doubled backslash puts a backslash and an n into the file; the reader has to turn these
    // two characters into one line break.
    WriteTexts({{"tx_a", "上联\\n下联", "上聯\\n下聯"},
                {"//tx_b", "注释", "注釋"},
                {"tx_c//x", "也是", "也是"},
                {"", "无", "無"}});
    WriteImages({});
    EXPECT_EQ(Util::ToLanguageText("tx_a"), "上联\n下联");
    // The comment mark counts anywhere in the key, not just at its start, so this row is skipped
    // as well.
    EXPECT_EQ(MultiLanguageCtrl::Instance().GetText("tx_c//x"), nullptr);
    // Drops what the look-up of an absent key may have reported, so that it does not count against
    // the test.
    runtime->ClearFailures();
    MultiLanguageCtrl::Instance().ChangeLanguagePack(PlatLanguage::zh_TW);
    EXPECT_EQ(Util::ToLanguageText("tx_a"), "上聯\n下聯");
}

TEST_F(PackFiles, AHeroineReadsTheTellingForMalePartnersWhereThereIsOne) {
    WriteTexts({{"tx_offer", "一位姑娘", "一位姑娘"},
                {"tx_offer_male", "一位公子", "一位公子"},
                {"tx_plain", "渡口", "渡口"}});
    WriteImages({});
    struct Case {
        const char* key;
        Sex partners;
        const char* text;
    };
    // "tx_offer" has a "_male" row and changes with the partners; "tx_plain" has none, so it gives
    // the plain text for Male as for None.
    for (const Case c : {Case{"tx_offer", Sex::Female, "一位姑娘"}, Case{"tx_offer", Sex::Male, "一位公子"},
                         Case{"tx_plain", Sex::Male, "渡口"}, Case{"tx_plain", Sex::None, "渡口"}})
        EXPECT_EQ(Util::ToLanguageTextForPartners(c.key, c.partners), c.text) << c.key;
    // Has to come before the look-up of "tx_none", which adds the one failure expected below.
    EXPECT_TRUE(runtime->Failures().empty()) << "a text without a variant is not a missing key";
    // Neither this key nor a "_male" form of it exists, yet the result is an empty text and a
    // single report.
    EXPECT_EQ(Util::ToLanguageTextForPartners("tx_none", Sex::Male), "");
    EXPECT_EQ(runtime->Failures().size(), 1u) << "a missing key is still reported once";
    runtime->ClearFailures();
}

TEST_F(PackFiles, ARepeatedKeyFailsTheFirstUseAndTheNextTriesAgain) {
    WriteTexts({{"tx_a", "一", "一"}, {"tx_a", "二", "二"}});
    WriteImages({});
    // The packs are read when the instance is first asked for, so the repeated key shows up here
    // as an exception.
    EXPECT_THROW(MultiLanguageCtrl::Instance(), std::exception);
    WriteTexts({{"tx_a", "一", "一"}});
    // The failed attempt must leave no half-built controller behind: this use reads the corrected
    // file.
    EXPECT_EQ(Util::ToLanguageText("tx_a"), "一");
}

TEST_F(PackFiles, PicturesAreLookedUpOnceUntilReleased) {
    WriteTexts({});
    WriteImages({{"img_title", "ui/title", "ui/title"}, {"img_lost", "ui/nowhere", "ui/nowhere"}});
    WritePicture("ui/title");
    auto& language = MultiLanguageCtrl::Instance();
    EXPECT_EQ(Util::ToLanguageImg("img_title"), "ui/title");
    // With the file gone, the next look-up can succeed only from what the first one kept.
    std::filesystem::remove(dir.Path() / "content/art/ui/title.svg");
    EXPECT_EQ(Util::ToLanguageImg("img_title"), "ui/title");  // kept from the first look-up
    language.ReleaseImg();
    // ReleaseImg has dropped the kept result, so the picture is looked for again and is no longer
    // there.
    EXPECT_THROW(language.GetImg("img_title"), std::runtime_error);
    EXPECT_THROW(language.GetImg("img_lost"), std::runtime_error);
    // A key that the pack does not list gives null and one report, while a listed key whose
    // picture is missing throws. The two throws above add no report, hence the count of 1 below.
    EXPECT_EQ(language.GetImg("img_none"), nullptr);
    ASSERT_EQ(runtime->Failures().size(), 1u);
    EXPECT_NE(runtime->Failures()[0].what.find("不存在图片键值：img_none"), std::string::npos);
    runtime->ClearFailures();
}

TEST_F(PackFiles, ReplaceComponentsFillFromTheirNameAndRefreshOnALanguageChange) {
    WriteTexts({{"tx_ui_title", "浮生账", "浮生帳"}, {"tx_code_greet", "{0}，{1}", "{0}，{1}"}});
    WriteImages({});
    engine::Panel panel{&runtime->Top(), "panel"};
    // The component's name is also its text key.
    TextReplace title{&panel, "tx_ui_title"};
    CodeTextReplace greet{&panel, "greet"};
    // "greet" is only a name here; the key and the values for {0} and {1} come from this call.
    greet.doSet("tx_code_greet", {"东家", "早"});
    // The components are checked after a frame, which gives them the chance to fill in their text.
    Frame();
    EXPECT_EQ(title.GetText(), "浮生账");
    EXPECT_EQ(greet.GetText(), "东家，早");
    MultiLanguageCtrl::Instance().ChangeLanguagePack(PlatLanguage::zh_TW);
    // No frame runs in between, so the language change itself has to refresh the component.
    EXPECT_EQ(title.GetText(), "浮生帳");

    TextReplace stray{&panel, "not_a_key"};  // no text, and the key is reported
    Frame();
    EXPECT_EQ(stray.GetText(), "");
    ASSERT_EQ(runtime->Failures().size(), 1u);
    EXPECT_NE(runtime->Failures()[0].what.find("not_a_key"), std::string::npos);
    runtime->ClearFailures();
}

TEST_F(PackFiles, TheSoundTableBuildsTheControllerWithTheSaveSwitches) {
    auto port = std::make_unique<test::RecordingSound>();
    // The raw pointer is kept before the move, because the runtime owns the port from then on and
    // the test still reads its records.
    auto* sound = port.get();
    runtime->GetPorts().sound = std::move(port);
    Write("AutoCreate/Sound.data", {{"ID", "SoundName", "Remarks"},
                                    {"int", "string", "string"},
                                    {"编号", "文件", "备注"},
                                    {"1", "Click", "点击"},
                                    {"2", "BgmMain", "主界面"}});
    // The recording port has to be in place before this call, so that the sounds are built on it.
    SoundDBModel::Instance().Init();
    // The path is "Sound/" followed by the table's SoundName, without a file extension.
    EXPECT_EQ(SoundDBModel::GetSoundPath("Click"), "Sound/Click");
    SoundCtrl::instance().PlayMainBg(true);
    EXPECT_EQ(sound->Playing(), (std::vector<std::string>{"BgmMain"}));
    // Switching the background sound off has to leave nothing playing, including the main music
    // started above.
    SoundCtrl::instance().OpenOrStopBgSound(false);
    EXPECT_TRUE(sound->Playing().empty());
}

/// The shipped packs, as the game reads them.
class ShippedTexts : public test::EngineTest {
protected:
    ShippedTexts() {
        // The files port is replaced in the constructor, before a test first asks for a controller
        // that reads from it. Without the variable, the port stays as it was.
        if (const char* content = std::getenv("LL_CONTENT_DIR"))
            runtime->GetPorts().files = std::make_unique<engine::DiskFiles>(content, dir.Path() / "data");
    }
};

TEST_F(ShippedTexts, EveryTextOfTheDisplayHalfIsThere) {
    // Without the variable this test fails and does not skip, so missing content cannot pass
    // unnoticed.
    ASSERT_NE(std::getenv("LL_CONTENT_DIR"), nullptr);
    for (const char* key :
         {"tx_code_unitW", "tx_code_unitM", "tx_code_unitT", "tx_code_unitE", "tx_code_unitBE", "tx_code_unitQE",
          "tx_code_unitWE", "tx_ui_code_cantEnterBank", "tx_code_cantEnterBBCTip", "tx_ui_drama_funtionBanned"})
        EXPECT_NE(MultiLanguageCtrl::Instance().GetText(key), nullptr) << key;
    // Each number is a lower bound, so a list may grow without a change here.
    const struct {
        const char* key;
        std::size_t least;
    } lists[] = {{"provinceNames", 30},    {"tx_ui_bankrollName", 20}, {"firstName_male", 60},
                 {"firstName_female", 60}, {"lastName", 60},           {"netLastName", 60},
                 {"netFirstName", 60},     {"childName_male", 20},     {"childName_female", 20}};
    for (const auto& list : lists) {
        const auto names = SplitNameList(Util::ToLanguageText(list.key));
        EXPECT_GE(names.size(), list.least) << list.key;
        // The count alone would accept blank entries, so each name is checked too.
        for (const auto& name : names) EXPECT_FALSE(name.empty()) << list.key;
    }
}

TEST_F(ShippedTexts, EveryNamedSoundHasARowAndAClipThatLoads) {
    auto port = std::make_unique<test::RecordingSound>();
    auto* sound = port.get();
    runtime->GetPorts().sound = std::move(port);
    SoundDBModel::Instance().Init();  // an unreadable clip is a failure of this runtime
    // Starts at 1, so the member with value 0 needs neither row nor clip; kSoundTypeCount is the
    // first value past the end.
    for (int member = 1; member < kSoundTypeCount; ++member) {
        // The voices are recognised by their place in the enum, both ends included. A sound that
        // is no voice must not be added between these two members, or it would go unchecked.
        const bool voice = member >= static_cast<int>(SoundType::FereBeforeMg_Male_1001) &&
                           member <= static_cast<int>(SoundType::FereWelcome_Female_3015);
        if (voice) continue;  // partners' voices follow the partner table
        const std::string name(SoundTypeName(static_cast<SoundType>(member)));
        // The clip has to have been loaded through the port under the enum member's name; the next
        // check looks for its .wav file in the content.
        EXPECT_NE(std::find(sound->clips.begin(), sound->clips.end(), name), sound->clips.end()) << name;
        EXPECT_TRUE(std::filesystem::exists(runtime->GetPorts().files->ContentPath("Sound/" + name + ".wav"))) << name;
    }
    // The three pieces of music loop.
    auto& ctrl = SoundCtrl::instance();
    ctrl.PlayMainBg(true);
    ctrl.PlayGameBg(true);
    ctrl.PlayChallengeBg(true);
    // Each of the three calls has to have started a voice of its own; ASSERT stops here if not,
    // before the voices are examined.
    ASSERT_EQ(sound->voices.size(), 3u);
    for (const auto& voice : sound->voices) EXPECT_TRUE(voice.loop) << voice.clip;
    // The list is compared in the order of the calls above, so it also shows which clip each call
    // plays.
    EXPECT_EQ(sound->Started(), (std::vector<std::string>{"BgmMain", "BgmGame", "HookDuringSpeed"}));
}

}  // namespace
