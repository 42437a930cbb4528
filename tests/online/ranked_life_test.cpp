// A ranked life played by taps: the ranked panel, the match, the years beside the rivals, the retirement
// board, the settlement with its box and the move into a new tier, and the result on the rank list.
#include <gtest/gtest.h>

#include "core/ending/game_over_ui_controller.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "events/yearly_event/challenge_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "online/ranked/board/qualify_pk_msg.h"
#include "online/ranked/entry/qualify_enter.h"
#include "online/ranked/qualify_ctrl.h"
#include "online/ranked/qualify_levels.h"
#include "online/ranked/settlement/hint_for_science_tree_point_qualify.h"
#include "online/ranked/settlement/qualifying_settlement.h"
#include "online/ranklist/ranklist_ctrl.h"
#include "online_play.h"
#include "support/life_script.h"

namespace {

using test::GameFixture;

/// From the menu's ranked button to the rival board of a new ranked life, closed after its match.
void StartRankedLife(GameFixture& game) {
    ASSERT_TRUE(game.WaitForMenu());
    ASSERT_TRUE(game.Tap(game.Menu()->btnQualify));
    auto* enter = game.Menu()->qualifyEnter;
    ASSERT_TRUE(enter && enter->IsShown());
    ASSERT_TRUE(game.Tap(enter->btnStart));
    ASSERT_TRUE(game.WaitForLife());
    auto& board = *game.Game()->qualifyPKMsg;
    ASSERT_TRUE(board.board.IsShown());
    ASSERT_TRUE(game.WaitUntil([&] { return board.objBtnOk.IsShown(); }, 5));
    for (std::size_t i = 0; i < board.tfContent.Size(); ++i) EXPECT_TRUE(board.tfContent[i].IsShown());
    ASSERT_TRUE(game.Tap(board.objBtnOk));
    ASSERT_TRUE(board.objIntrodution.IsShown());
    ASSERT_TRUE(game.Tap(board.btnCloseIntrodution));
    game.Wait(0.5);
    EXPECT_FALSE(board.board.IsShown());
    test::ReadMessages(game.Player());
}

/// Retires at the retirement age and runs the rivals' years on their board until the confirmation.
void RetireRanked(GameFixture& game) {
    auto& scene = test::LifeScene();
    ASSERT_TRUE(game.Tap(game.Game()->btnNextYear));
    if (scene.offer.IsShown()) {
        ASSERT_TRUE(game.Tap(scene.offer.btnRetireNow));
    }
    test::ReadMessages(game.Player());
    // A fortune past the challenge's target brings its offer first; declining it leads to the confirmation.
    if (auto* offer = scene.hints.m_ChallengeHint; offer && offer->IsShown()) {
        ASSERT_TRUE(game.Tap(offer->btnDecline));
    }
    ASSERT_TRUE(scene.ensure.IsShown()) << game.ShownModals();
    ASSERT_TRUE(game.Tap(scene.ensure.btnOk));
    auto& board = *game.Game()->qualifyPKMsg;
    ASSERT_TRUE(board.board.IsShown());
    ASSERT_TRUE(board.objBtnNextYear.IsShown());
    EXPECT_FALSE(game.Runtime().CanTap(board.btnBgBt));
    for (int year = 0; year < 30 && !board.objEnsureRetireTab.IsShown(); ++year)
        ASSERT_TRUE(game.Tap(board.objBtnNextYear));
    ASSERT_TRUE(board.objEnsureRetireTab.IsShown());
    ASSERT_TRUE(game.Tap(board.btnEnsureRetire));
}

TEST(RankedLife, TheRivalBoardClosesUnderQuickTaps) {
    test::OnlineGame online(test::RankedPlayer(80));
    auto& game = online.game;
    game.Runtime().GetPorts().prefs->SetInt("talent_guid", 1);
    StartRankedLife(game);
    auto& board = *game.Game()->qualifyPKMsg;
    ASSERT_TRUE(game.Tap(game.Game()->objBtnQualifyPKMsg));
    ASSERT_TRUE(game.WaitUntil([&] { return board.board.IsShown() && !board.ani.IsPlaying(); }, 2));
    // Taps faster than the close takes: the first starts it and the later ones must not start it over.
    for (int tap = 0; tap < 20 && board.board.IsShown(); ++tap) {
        if (game.Runtime().CanTap(board.btnBgBt)) game.Tap(board.btnBgBt);
        game.Wait(0.1);
    }
    EXPECT_FALSE(board.board.IsShown());
    test::ExpectNoFailures(game);
}

TEST(RankedLife, FromTheMatchToTheSettlementAndOntoTheRankList) {
    // Qingtong Level1, ten points below Baiyin.
    test::OnlineGame online(test::RankedPlayer(80));
    auto& game = online.game;
    // A player who reaches ranked play has followed the talent guide after an earlier life.
    game.Runtime().GetPorts().prefs->SetInt("talent_guid", 1);
    StartRankedLife(game);
    auto& ranked = online::QualifyCtrl::Instance();
    ASSERT_TRUE(ranked.tag_qualifyMode);
    // The start charge is saved at once: a life left now would cost a last place.
    EXPECT_EQ(PlayerPrfsTools::PlayData().m_CurQualifyingMsg.curIntegral, 74);
    auto& board = *game.Game()->qualifyPKMsg;
    ASSERT_EQ(board.listPerson.size(), 8u);

    test::PlayUntilAge(game.Player(), 40);
    EXPECT_EQ(board.QualifyingAge, 40);
    // A fortune far beyond every rival: first place with the big-win bonus.
    core::Player::Instance().money = 1e12;
    test::PlayUntilAge(game.Player(), 60);
    RetireRanked(game);

    auto& settlement = *game.Game()->qualifyingSettlement;
    ASSERT_TRUE(settlement.screen.IsShown());
    EXPECT_EQ(board.playerPerson->rankNum, 1);
    EXPECT_EQ(settlement.tfContent.Size(), 8u);
    EXPECT_EQ(settlement.PlayerChange(), 25);  // +20 for the place, +5 for ten times the runner-up
    EXPECT_EQ(ranked.curIntegral, 105);
    ASSERT_NE(ranked.curLv, nullptr);
    EXPECT_EQ(ranked.curLv->bigLevel, Qualifying_BigLevel::Baiyin);
    EXPECT_EQ(PlayerPrfsTools::PlayData().m_CurQualifyingMsg.bigLv, Qualifying_BigLevel::Baiyin);

    // The talent points' popup comes first; in the first life it offers no video, but a way out.
    auto& popup = *game.Game()->hintForScienceTreePoint_quailty;
    if (popup.IsShown()) {
        EXPECT_FALSE(popup.objBtn_AD.IsShown());
        EXPECT_TRUE(popup.objBtn_Take.IsShown());
        ASSERT_TRUE(game.Tap(popup.objBtn_Take));
    }
    // The box of the first place was granted with the settlement; opening it shows what it held.
    const double talent = PlayerPrfsTools::PlayData().talentPoint;
    ASSERT_TRUE(settlement.objStmRewardBtn.IsShown());
    ASSERT_TRUE(game.Tap(settlement.objStmRewardBtn));
    auto& box = settlement.qualifyingSettlementRewardCtrl;
    ASSERT_TRUE(game.Tap(box.objOpenBtn));
    EXPECT_TRUE(box.objTalent.IsShown() || box.objDiamond.IsShown() || box.objHeirloom.IsShown());
    ASSERT_TRUE(game.Tap(box.btnClose));
    EXPECT_EQ(PlayerPrfsTools::PlayData().talentPoint, talent);  // opening grants nothing more
    ASSERT_TRUE(game.Tap(settlement.objBtnOk));

    // The level panel walks the bar into the new tier.
    auto& level = settlement.m_QualifyingSettlementLevelMsg;
    ASSERT_TRUE(level.IsShown());
    EXPECT_NE(level.txWord.GetText().find("+20"), std::string::npos);
    ASSERT_TRUE(game.WaitUntil([&] { return level.Done(); }, 10));
    EXPECT_EQ(level.curAniType, online::QualifyingAniType::BigUp);
    EXPECT_EQ(level.txCurStatePoint.GetText(), "15");
    ASSERT_TRUE(game.Tap(level.objBtnOk));
    auto& over = test::LifeScene().gameOver;
    ASSERT_TRUE(over.IsShown());
    // Both reports leave within two seconds: the end screen's, then the settlement's.
    game.Wait(2.5);
    // The king tier's achievement is announced over the end screen.
    test::ReadMessages(game.Player());
    ASSERT_TRUE(game.Tap(over.objBackToQualifying)) << game.ShownModals();
    // The menu opens on the ranked panel.
    ASSERT_TRUE(game.WaitUntil([&] { return game.Menu() && game.Menu()->qualifyEnter->IsShown(); }));
    auto* enter = game.Menu()->qualifyEnter;
    EXPECT_EQ(enter->txCurStatePoint.GetText(), "15");
    ASSERT_TRUE(game.WaitUntil([&] { return game.Runtime().CanTap(enter->btnClose); })) << game.ShownModals();
    ASSERT_TRUE(game.Tap(enter->btnClose));

    // The result is on the national list of the stand-in, which says that it is this machine's only.
    ASSERT_TRUE(game.Tap(game.Menu()->btnRanklist));
    auto& national = game.Menu()->ranklistCtrl->ranklistNational;
    ASSERT_TRUE(test::NetworkWaitUntil(game, [&] { return !national.Loading(); }));
    EXPECT_FALSE(national.Unsteady());
    ASSERT_EQ(national.tfContent.Size(), 1u);
    EXPECT_EQ(national.tfContent[0].txName.GetText(), "沈守拙");
    EXPECT_EQ(national.tfContent[0].txName.Text("color"), "#FE5918");  // the player's own row
    EXPECT_EQ(national.txPlayerNum.GetText(), "1");
    EXPECT_TRUE(national.txLocalNote.IsShown());
    test::ExpectNoFailures(game);
}

}  // namespace
