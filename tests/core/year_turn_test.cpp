// The year turn: its order of steps, the keep-age effect and the way to the end of a life.
#include <gtest/gtest.h>

#include "core/hero/player.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "support/events_popups.h"
#include "support/game_fixture.h"
#include "support/life_script.h"

namespace {

using test::GameFixture;

/// A text as the chain shows it: with ASCII commas.
std::string Shown(const std::string& text) { return engine::ReplaceAll(text, "，", ","); }

core::Player& Hero() { return core::Player::Instance(); }
core::GameDataController& RunState() { return core::GameDataController::Instance(); }

class YearTurn : public ::testing::Test {
protected:
    void SetUp() override {
        test::StartLife(game.Player());
        // These years count every mood point: the spouse's yearly rice would move the mood of the goods.
        test::QuietSpouses();
    }
    void TearDown() override { test::ExpectNoFailures(game); }

    /// The texts of the messages that the chain shows this year, in order; the year's summary (the
    /// spouse's line) is closed unread.
    std::vector<std::string> ReadYear() {
        std::vector<std::string> texts;
        auto& scene = test::LifeScene();
        auto& hints = scene.hints;
        EXPECT_TRUE(game.Tap(game.Game()->btnNextYear)) << test::ShownModals();
        for (int i = 0; i < 20; ++i) {
            if (scene.summary.IsShown()) {
                EXPECT_TRUE(game.Tap(scene.summary.btnClose));
                continue;
            }
            core::MessageBox* open = nullptr;
            for (auto* box : {&hints.hint_UI, &hints.hint_UI_Left, &hints.objGoodsMsg})
                if (box->IsOpen()) open = box;
            // The age-milestone gift stops the chain; declining it lets the chain go on.
            if (auto* gift = hints.watchADAddMoneyNew; !open && gift && gift->IsShown()) {
                EXPECT_TRUE(game.Tap(gift->btnClose));
                continue;
            }
            if (!open) {
                // The life events' popups (the business panel's announcement among them) are read too.
                if (auto text = test::CloseEventsPopup(game.Player())) {
                    texts.push_back(*text);
                    continue;
                }
                break;
            }
            texts.push_back(open->GetText());
            EXPECT_TRUE(game.Tap(open->btnClose));
        }
        return texts;
    }

    GameFixture game{{.save = GameFixture::NamedPlayer()}};
};

// The collapse ends before the year's mood change is applied: the change counts from the restored mood.
TEST_F(YearTurn, ACollapseEndsBeforeTheYearsMoodIsApplied) {
    auto& hero = Hero();
    hero.mood = 10;
    hero.moodState = core::MoodState::Boom;
    hero.moodRecoverTime = 1;
    RunState().nextYearMoodSum = 4;
    test::NextYear(game.Player());
    EXPECT_EQ(hero.moodState, core::MoodState::Normal);
    EXPECT_EQ(hero.mood, hero.initMood + 4);
    EXPECT_EQ(RunState().nextYearMoodSum, 0);
}

// The assets at the start of the year are taken before any feature's year: money that a partner brings
// in during the turn counts as the year's growth.
TEST_F(YearTurn, AssetsOfTheYearsStartAreTakenBeforeTheYearsSteps) {
    auto& hero = Hero();
    hero.money = 400000;
    hero.mood = 50;
    game.Game()->ExtraAppointmentEventForEveryYear.Add([&hero] { hero.money += 2000000; });
    const auto texts = ReadYear();
    EXPECT_EQ(hero.mood, 50 + 30);
    EXPECT_TRUE(RunState().tag_triggerAssetViolent);
    const std::string up = Shown(engine::Format(Util::ToLanguageText("tx_code_moodAssetUp"), {"30"}));
    EXPECT_NE(std::find(texts.begin(), texts.end(), up), texts.end());
}

TEST_F(YearTurn, KeepAgeRunsTheYearWithoutAging) {
    int yearsRun = 0;
    game.Game()->ExtraAppointmentEventForEveryYear.Add([&yearsRun] { ++yearsRun; });
    game.Game()->tag_keepAge = true;
    test::NextYear(game.Player());
    EXPECT_EQ(RunState().year, 18);
    EXPECT_EQ(yearsRun, 1);
    EXPECT_FALSE(game.Game()->tag_keepAge);
    test::NextYear(game.Player());
    EXPECT_EQ(RunState().year, 19);
}

TEST_F(YearTurn, TheBusinessPanelIsAnnouncedOnceAtTwenty) {
    const std::string announce = Shown(Util::ToLanguageText("tx_code_canShowBBC"));
    ReadYear();
    EXPECT_EQ(RunState().year, 19);
    const auto atTwenty = ReadYear();
    EXPECT_EQ(std::count(atTwenty.begin(), atTwenty.end(), announce), 1);
    const auto atTwentyOne = ReadYear();
    EXPECT_EQ(std::count(atTwentyOne.begin(), atTwentyOne.end(), announce), 0);
}

// A player who confirmed the end goes on to it, whatever extension was taken before.
TEST_F(YearTurn, AConfirmedRetirementEndsTheLifeEvenWithoutAnExtension) {
    test::PlayUntilAge(game.Player(), 60);
    auto& scene = test::LifeScene();
    ASSERT_TRUE(game.Tap(game.Game()->btnNextYear));
    ASSERT_TRUE(scene.offer.IsShown());
    ASSERT_TRUE(game.Tap(scene.offer.btnClose));
    game.Game()->tag_sureRetire = true;
    ASSERT_TRUE(game.Tap(game.Game()->btnNextYear));
    EXPECT_FALSE(scene.offer.IsShown());
    EXPECT_TRUE(scene.gameOver.IsShown());
    EXPECT_EQ(RunState().year, 60);
}

// Past the free five years, a fortune that brings the challenge is offered it once, and the player always
// has something to answer: the challenge, or without it the confirmation.
TEST_F(YearTurn, AFortuneWorthTheChallengeStillLeadsToAnAnswer) {
    const auto target = game.Game()->ChallengeTarget();
    ASSERT_TRUE(target) << "achievement 1013 names the fortune that brings the challenge";
    test::PlayUntilAge(game.Player(), 60);
    auto& scene = test::LifeScene();
    ASSERT_TRUE(game.Tap(game.Game()->btnNextYear));
    ASSERT_TRUE(game.Tap(scene.offer.fere_btn));
    test::ReadMessages(game.Player());
    test::PlayUntilAge(game.Player(), 65);
    Hero().money = *target;
    ASSERT_TRUE(game.Tap(game.Game()->btnNextYear));
    EXPECT_FALSE(scene.offer.IsShown());
    EXPECT_FALSE(test::ShownModals().empty()) << "the tap past the retirement age opened nothing";
    EXPECT_FALSE(game.Game()->IsShwoChallengeHint()) << "the challenge is offered once";
    EXPECT_EQ(RunState().year, 65);
}

TEST(YearTurnLaterLife, DiamondsBuyFiveYearsAgainAtEveryRetirementAge) {
    auto save = GameFixture::NamedPlayer();
    save.allRound = 2;
    save.diamond = 200;
    GameFixture game({.save = save});
    test::StartLife(game.Player());
    auto& scene = test::LifeScene();
    const int price = scene.offer.costDiamond;
    for (int extension = 1; extension <= 2; ++extension) {
        test::PlayUntilAge(game.Player(), Hero().year_Max);
        ASSERT_TRUE(game.Tap(game.Game()->btnNextYear));
        ASSERT_TRUE(scene.offer.IsShown()) << "offer " << extension;
        EXPECT_FALSE(scene.offer.fere_btn.IsShown());
        ASSERT_TRUE(game.Tap(scene.offer.diamond_btn));
        test::ReadMessages(game.Player());
        EXPECT_FALSE(scene.offer.IsShown());
        EXPECT_EQ(PlayerPrfsTools::PlayData().diamond, 200 - extension * price);
    }
    EXPECT_EQ(Hero().year_Max, 70);
    EXPECT_EQ(RunState().year, 66);
    // Too few diamonds: a message, nothing spent, the offer stays.
    test::PlayUntilAge(game.Player(), 70);
    ASSERT_TRUE(game.Tap(game.Game()->btnNextYear));
    ASSERT_TRUE(game.Tap(scene.offer.diamond_btn));
    EXPECT_EQ(scene.hints.hint_UI.GetText(), Util::ToLanguageText("tx_code_heirloomNotEnoughDiamond"));
    test::ReadMessages(game.Player());
    EXPECT_TRUE(scene.offer.IsShown());
    EXPECT_EQ(Hero().year_Max, 70);
    test::ExpectNoFailures(game);
}

}  // namespace
