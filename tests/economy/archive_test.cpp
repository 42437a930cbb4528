// The goods page of the archive: exactly eight goods are chosen for later lives.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "economy/archive/archive_market.h"
#include "economy/market/goods_data.h"
#include "engine/scene.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "support/game_fixture.h"

namespace {

// Drives the goods page against a real game fixture and compares three places that hold the
// choice: the page's own list, the player's save and the goods model. SetUp builds the page on the
// current scene and shows it, so each test starts with the saved choice loaded. Taps change only
// the page's list; hiding the page with eight chosen, or affirming, carries it to the save.
class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.WaitForMenu());
        page = std::make_unique<economy::Archive_MarketCtrl>(game.Runtime().Scenes().Current());
        page->Init(*game.Runtime().Scenes().Current());
        page->SetActive(true);
        game.Wait(0.1);
    }
    ~ArchiveTest() override {
        // The page must go before the check: members are destroyed only after this body, so a
        // failure raised while the page is torn down would otherwise be missed.
        page.reset();
        test::ExpectNoFailures(game);
    }
    economy::Archive_MarketBtn& Button(std::int32_t id) { return *page->goodsDic.at(id); }
    std::vector<std::int32_t> SavedChoice() {
        std::vector<std::int32_t> ids;
        // Reads the save rather than the page, and keeps the order of the saved list.
        for (const auto& state : PlayerPrfsTools::PlayData().goodsStateList.listGoodsState)
            if (state.tag_sell) ids.push_back(state.leafID);
        return ids;
    }

    test::GameFixture game{{.save = test::GameFixture::NamedPlayer()}};
    std::unique_ptr<economy::Archive_MarketCtrl> page;
};

TEST_F(ArchiveTest, TheSavedEightAreChosenAndANinthIsRefused) {
    EXPECT_EQ(page->selectGoodsIndexList.size(), 8u);
    EXPECT_EQ(page->TextAlterGoods.GetText(), Util::ToLanguageText("tx_code_TextAlterGoodsA"));
    // Goods 1005 is locked in a new save: tapping it only says so.
    ASSERT_TRUE(game.Tap(Button(1005)));
    EXPECT_EQ(page->selectGoodsIndexList.size(), 8u);
    EXPECT_GE(Button(1005).slot, 0) << "a locked goods waits in the stock";
}

TEST_F(ArchiveTest, SevenChosenKeepTheArchiveOpenAndYesRestoresTheSavedChoice) {
    const auto saved = SavedChoice();
    // 1001 is one of the saved eight, so this tap takes it out and leaves seven.
    ASSERT_TRUE(game.Tap(Button(1001)));
    EXPECT_EQ(page->selectGoodsIndexList.size(), 7u);
    EXPECT_EQ(page->TextAlterGoods.GetText(), Util::ToLanguageText("tx_code_TextAlterGoodsB"));
    // The call does more than answer: with seven chosen it also brings up the hint that is tapped
    // below.
    EXPECT_FALSE(page->IsLeaveMarketPanel());
    auto* hint = core::MainHintCtrl::instance->archive_Market_Hint;
    ASSERT_TRUE(hint && hint->IsShown());
    ASSERT_TRUE(game.Tap(hint->btnYes));
    EXPECT_FALSE(hint->IsShown());
    // A copy, because sorting the page's own list would change the order it works with.
    auto chosen = page->selectGoodsIndexList;
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, saved) << "the saved choice comes back";

    // Hidden with seven chosen, nothing is saved; with eight the choice is.
    ASSERT_TRUE(game.Tap(Button(1001)));
    page->SetActive(false);
    EXPECT_EQ(SavedChoice(), saved);
    page->SetActive(true);
    ASSERT_TRUE(game.Tap(Button(1001)));
    page->SetActive(false);
    EXPECT_EQ(SavedChoice(), saved);
}

TEST_F(ArchiveTest, AnUnlockFromThePortReachesTheSaveWhenThePageShows) {
    economy::GoodsDataDBModel::Instance().GetMutable(1010)->tag_unlock = true;
    // The page has been showing since SetUp, so it must be hidden first for the next call to count
    // as a fresh showing.
    page->SetActive(false);
    page->SetActive(true);
    const auto& states = PlayerPrfsTools::PlayData().goodsStateList.listGoodsState;
    const auto silk = std::find_if(states.begin(), states.end(), [](const GoodsState& s) { return s.leafID == 1010; });
    ASSERT_NE(silk, states.end());
    EXPECT_TRUE(silk->tag_unlock);
    // Now it can be chosen in place of another.
    ASSERT_TRUE(game.Tap(Button(1001)));
    // Works only after 1001 was given up: eight less one leaves a free place, and 1010 brings the
    // count back to eight.
    ASSERT_TRUE(game.Tap(Button(1010)));
    EXPECT_NE(std::find(page->selectGoodsIndexList.begin(), page->selectGoodsIndexList.end(), 1010),
              page->selectGoodsIndexList.end());
    page->Btn_Affirm();
    auto saved = SavedChoice();
    EXPECT_NE(std::find(saved.begin(), saved.end(), 1010), saved.end());
    // Affirming has to reach the model as well as the save, since both carry the flag.
    EXPECT_TRUE(economy::GoodsDataDBModel::Instance().Get(1010)->tag_sell);
}

}  // namespace
