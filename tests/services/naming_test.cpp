// Naming the hero: the banned-name filter as the table and the protected name make it, and the dialog
// as a new player and a renaming one meet it.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "services/naming/name_filter.h"
#include "services/naming/name_glyphs.h"
#include "services/naming/sensitive_word.h"
#include "services/naming/write_name.h"
#include "services_fixture.h"
#include "support/game_fixture.h"

namespace {

using services::CheckSensitiveWord;

class FilterTest : public test::ServicesTest {
protected:
    FilterTest() {
        WriteTable("AutoCreate/SensitiveWord.data", {{"ID", "word"},
                                                     {"int", "string"},
                                                     {"编号", "屏蔽词"},
                                                     {"1", "管理员、客 服,官方，系统"},
                                                     {"2", "缺德鬼"}});
        services::SensitiveWordDBModel::Instance().Init();
    }
};

TEST_F(FilterTest, ACellCutAtEverySeparatorGivesOneSetOfItsEntries) {
    const auto& sets = services::SensitiveWordDBModel::Instance().list;
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0], (std::unordered_set<std::string>{"管理员", "客服", "官方", "系统"}));
}

TEST_F(FilterTest, NamesAsTheFilterJudgesThem) {
    struct Case {
        const char* name;
        bool allowed;
    };
    const Case cases[] = {
        {"管理员", false},  {"管 理员", false},    {"管理&员", false},     // spaces and "&" do not count
        {"大管理员", true}, {"管理员甲", true},    {"客服", false},        // whole names only
        {"顾骁澜", false},  {"顾大骁小澜", false}, {"顾顾骁澜澜", false},  // the protected name, spread out
        {"顧驍瀾", false},  {"顧一驍二瀾", false}, {"澜骁顾", true},       // traditional; reversed passes
        {"顾骁", true},     {"沈守拙", true},      {"缺德鬼", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckSensitiveWord(c.name), c.allowed) << c.name;
}

// --- The dialog -----------------------------------------------------------------------------------------------

LocalSelfJsonData& Save() { return PlayerPrfsTools::PlayData(); }

services::WriteName& Dialog(test::GameFixture& game) { return *game.Menu()->writeName; }

TEST(Naming, ANewPlayerTakesTheRolledNameAndTheTutorialBegins) {
    test::GameFixture game;
    ASSERT_TRUE(game.WaitForMenu());
    ASSERT_EQ(Save().name, "");
    // The start guide points a new player at the start button, which asks for a name first.
    ASSERT_TRUE(game.Tap(game.Menu()->btnStart));
    auto& dialog = Dialog(game);
    ASSERT_TRUE(dialog.IsShown());
    EXPECT_FALSE(dialog.objBtnClose.IsShown());
    EXPECT_TRUE(dialog.objWriteNameTip.IsShown());
    const std::string rolled = dialog.inF.Text();
    EXPECT_GE(engine::Utf8Length(rolled), 2u);
    EXPECT_TRUE(CheckSensitiveWord(rolled));

    ASSERT_TRUE(game.Tap(dialog.btnOk));
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(Save().name, rolled);
    EXPECT_TRUE(Save().tag_FirstTimeIn);
    EXPECT_EQ(Save().talentVersion, "1.0.0");
    game.Restart();
    ASSERT_TRUE(game.WaitForMenu());
    EXPECT_EQ(Save().name, rolled);
    test::ExpectNoFailures(game);
}

TEST(Naming, EmptyAndBannedNamesAreRefusedInThePlaceholder) {
    test::GameFixture game;
    ASSERT_TRUE(game.WaitForMenu());
    ASSERT_TRUE(game.Tap(game.Menu()->btnStart));
    auto& dialog = Dialog(game);
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {{"   ", "tx_code_nameNone"},
                          {"管理员", "tx_code_canWriteSensitiveName"},
                          {"顾小骁澜", "tx_code_canWriteSensitiveName"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(game.Player().Type(dialog.inF, c.typed));
        ASSERT_TRUE(game.Tap(dialog.btnOk));
        EXPECT_TRUE(dialog.IsShown()) << c.typed;
        EXPECT_EQ(dialog.inF.Text(), "") << c.typed;
        EXPECT_EQ(static_cast<const engine::Node&>(dialog.inF).Text("placeholder"), Util::ToLanguageText(c.message))
            << c.typed;
    }
    EXPECT_EQ(Save().name, "");
    // Inner spaces pass the filter and are kept; outer ones are trimmed.
    ASSERT_TRUE(game.Player().Type(dialog.inF, " 沈 守拙 "));
    ASSERT_TRUE(game.Tap(dialog.btnOk));
    EXPECT_EQ(Save().name, "沈 守拙");
    test::ExpectNoFailures(game);
}

TEST(Naming, ARenameShowsTheFormerNameAndLeavesTheTutorialAlone) {
    // The menu's name figure follows the rename at once, braces and all (a name is what the player typed).
    test::GameFixture game({.save = test::GameFixture::NamedPlayer("沈守拙")});
    ASSERT_TRUE(game.WaitForMenu());
    game.Menu()->OpenRenamePanel();
    auto& dialog = Dialog(game);
    ASSERT_TRUE(dialog.IsShown());
    EXPECT_TRUE(dialog.objBtnClose.IsShown());
    EXPECT_TRUE(dialog.objRewriteNameTip.IsShown());
    EXPECT_NE(dialog.txFormerName.GetText().find("沈守拙"), std::string::npos);
    ASSERT_TRUE(game.Player().Type(dialog.inF, "陆{0}庚"));
    ASSERT_TRUE(game.Tap(dialog.btnOk));
    EXPECT_EQ(Save().name, "陆{0}庚");
    EXPECT_EQ(game.Menu()->txName.GetText(), "陆{0}庚");
    EXPECT_FALSE(Save().tag_FirstTimeIn);
    EXPECT_FALSE(game.Menu()->mainHintCtrl->tag_showStartGuid);
    test::ExpectNoFailures(game);
}

TEST(NameGlyphs, WhatTheTypeFaceCannotDrawIsNamed) {
    struct Case {
        const char* name;
        const char* undrawable;  // empty when every character draws
    };
    // The face's own coverage: it draws Hangul, 々 and ★, and not every code of the kana block.
    // clang-format off
    const Case cases[] = {
        {"沈守拙", ""},   {"Anna Lee", ""}, {"约翰·史密斯", ""},     // ideographs, Latin, the middle dot
        {"さくら", ""},   {"ＡＢＣ", ""},   {"沈😀拙", "😀"},          // kana and full-width letters draw
        {"沈守拙❤", "❤"}, {"㐀", "㐀"},     {"김민준", ""},          // emoji, the rarer ideographs, Hangul
        {"佐々木", ""},   {"★沈守拙", ""},  {"さ\u3097", "\u3097"},  // a free code among the kana
        // Mapped by the face, yet drawing nothing of their own: spaces, format marks, a combining mark.
        {"\u200B", "\u200B"},     {"\u2003\u2003", "\u2003"}, {"沈\u3000拙", "\u3000"},
        {"傻\u200B瓜", "\u200B"}, {"沈\u00AD拙", "\u00AD"},   {"a\u0336", "\u0336"},
        {"沈\u00A0拙", "\u00A0"}, {"沈\u200D拙", "\u200D"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto bad = services::FirstUndrawable(c.name);
        EXPECT_EQ(bad.value_or(""), c.undrawable) << c.name;
    }
}

TEST(Naming, ANameTheTypeFaceCannotDrawIsRefusedWithAHint) {
    test::GameFixture game;
    ASSERT_TRUE(game.WaitForMenu());
    ASSERT_TRUE(game.Tap(game.Menu()->btnStart));
    auto& dialog = Dialog(game);
    EXPECT_FALSE(dialog.txNameHint.IsShown());
    ASSERT_TRUE(game.Player().Type(dialog.inF, "沈😀拙"));
    ASSERT_TRUE(dialog.txNameHint.IsShown()) << "the hint comes while typing";
    EXPECT_NE(dialog.txNameHint.GetText().find("😀"), std::string::npos);
    ASSERT_TRUE(game.Tap(dialog.btnOk));
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(Save().name, "");
    EXPECT_EQ(static_cast<const engine::Node&>(dialog.inF).Text("placeholder"),
              Util::ToLanguageText("tx_code_nameUndrawable"));
    // A name cut to the field's limit says so; one within it says nothing.
    ASSERT_TRUE(game.Player().Type(dialog.inF, "欧阳守拙怀瑾长庚"));
    EXPECT_EQ(engine::Utf8Length(dialog.inF.Text()), static_cast<std::size_t>(services::WriteName::kCharacterLimit));
    ASSERT_TRUE(dialog.txNameHint.IsShown());
    EXPECT_NE(dialog.txNameHint.GetText().find(std::to_string(services::WriteName::kCharacterLimit)),
              std::string::npos);
    ASSERT_TRUE(game.Player().Type(dialog.inF, "沈守拙"));
    EXPECT_FALSE(dialog.txNameHint.IsShown());
    test::ExpectNoFailures(game);
}

TEST(Naming, TheNamesOfferedOnARenameFitTheHerosSex) {
    // Partners are of the other sex: a hero who courts men is a woman, and is offered women's names.
    for (const Sex partners : {Sex::Male, Sex::Female}) {
        auto save = test::GameFixture::NamedPlayer("沈守拙");
        save.fereSex = partners;
        test::GameFixture game({.save = save});
        ASSERT_TRUE(game.WaitForMenu());
        game.Menu()->OpenRenamePanel();
        auto& dialog = Dialog(game);
        const auto& given = partners == Sex::Male ? dialog.listName3 : dialog.listName2;
        for (int roll = 0; roll < 20; ++roll) {
            ASSERT_TRUE(game.Tap(dialog.btnRoll));
            const std::string name = dialog.inF.Text();
            const bool fits = std::any_of(given.begin(), given.end(), [&](const std::string& first) {
                return !first.empty() && name.size() > first.size() &&
                       name.compare(name.size() - first.size(), first.size(), first) == 0;
            });
            EXPECT_TRUE(fits) << name;
        }
        test::ExpectNoFailures(game);
    }
}

}  // namespace
