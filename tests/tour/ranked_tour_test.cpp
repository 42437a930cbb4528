// Ranked play: the guide that points at it once it opens, the standing and reward of a season gone by,
// the entry, and a ranked life from its rival board to its settlement, its reward box and its new level.
#include <utility>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/menu/main_ctrl.h"
#include "core/run/game_data_controller.h"
#include "online/ranked/board/qualify_pk_msg.h"
#include "online/ranked/entry/qualify_enter.h"
#include "online/ranked/entry/qualifying_reward.h"
#include "online/ranked/qualify_ctrl.h"
#include "online/ranked/settlement/hint_for_science_tree_point_qualify.h"
#include "online/ranked/settlement/qualifying_settlement.h"
#include "progression/talent/talent_show.h"
#include "progression/talent/talent_upgrade_tab.h"
#include "tour/tour.h"

namespace tour {
namespace {

class RankedTour : public TourTest {};

TEST_P(RankedTour, ASeasonGoneByAndARankedLife) {
    // One talent level short of ranked play; the last visit was in the first season.
    LocalSelfJsonData save = SeasonedPlayer();
    save.talentSave.allLeaves = {{1001, 4}};
    save.tag_FirstTimeInQuailifying = true;
    save.curSeason = 1;
    Boot(save);
    ASSERT_FALSE(HasFatalFailure());
    // The level that opens it: a partner tells, and the guide points the way.
    auto& menu = Menu();
    Tap(menu.btnClan);
    Tap(menu.talentShow->tfContent[0].items[0].btn);
    Tap(menu.talentUpGradeTab->btnUpgrade);
    ASSERT_TRUE(WaitFor([] { return test::MenuMessageClose() != nullptr; }, 5)) << test::ShownModals();
    driver->Wait(1.5);
    while (auto* close = test::MenuMessageClose()) Tap(*close);
    auto& guide = *menu.guid_Qualify;
    ASSERT_TRUE(WaitFor([&] { return guide.btnStep_LU.IsShown(); }, 3)) << test::ShownModals();
    EXPECT_FALSE(menu.objClan.IsShown());
    Look("ranked_guide", guide);
    // The game server has moved on to the second season.
    online::QualifyCtrl::Instance().targetSeason = 2;
    Tap(guide.btnStep_LU);
    EXPECT_FALSE(guide.IsShown());
    auto& enter = *Menu().qualifyEnter;
    auto& season = enter.m_QualifyingReward;
    ASSERT_TRUE(season.table_Lv.IsShown()) << test::ShownModals();
    Look("season_standing", season.table_Lv);
    // The standing carried into the new season drops by the season's rule.
    Tap(season.btn_Lv_inherit);
    ASSERT_TRUE(WaitFor([&] { return runtime->CanTap(season.btn_Lv_ok); }, 5));
    Tap(season.btn_Lv_ok);
    ASSERT_TRUE(WaitFor([&] { return runtime->CanTap(season.btn_Reward_ok); }, 5));
    Look("season_reward", season.table_reward);
    Tap(season.btn_Reward_ok);
    Look("ranked_entry", enter);

    Tap(enter.btnStart);
    ASSERT_TRUE(test::WaitForLife(*driver)) << test::ShownModals();
    auto& life = Hub();
    auto& board = *life.qualifyPKMsg;
    ASSERT_TRUE(WaitFor([&] { return board.objBtnOk.IsShown(); }, 10));
    Look("rival_board", board.board);
    Tap(board.objBtnOk);
    Look("board_introduction", board.objIntrodution);
    Tap(board.btnCloseIntrodution);
    ReadMessages();
    test::MarryTheFirstOffered(*driver);
    ReadMessages();

    // A fortune that leads the board, so that the settlement offers its reward box.
    core::Player::Instance().money = 1e12;
    // The years to the end: at the retirement age the board lets the rivals play on until the last has
    // retired, and then asks.
    auto& settlement = *life.qualifyingSettlement;
    bool asked = false;
    for (int turn = 0; turn < 120 && !settlement.screen.IsShown() && !HasFatalFailure(); ++turn) {
        if (board.objEnsureRetireTab.IsShown()) {
            if (!std::exchange(asked, true)) Look("ranked_retire", board.objEnsureRetireTab);
            Tap(board.btnEnsureRetire);
        } else if (board.objBtnNextYear.IsShown()) {
            Tap(board.objBtnNextYear);
        } else if (board.objBtnOk.IsShown()) {
            Tap(board.objBtnOk);
        } else if (Life().offer.IsShown()) {
            Tap(Life().offer.btnRetireNow);
        } else if (Life().ensure.IsShown()) {
            Tap(Life().ensure.btnOk);
        } else {
            test::NextYear(*driver);
        }
        ReadMessages();
    }
    EXPECT_TRUE(asked);
    ASSERT_TRUE(WaitFor([&] { return settlement.screen.IsShown(); }, 5)) << test::ShownModals();
    auto& points = *life.hintForScienceTreePoint_quailty;
    ASSERT_TRUE(WaitFor([&] { return points.IsShown(); }, 5));
    Look("ranked_talent_points", points);
    Tap(points.objBtn_Take);
    ReadMessages();
    Look("settlement", settlement.screen);
    ASSERT_TRUE(settlement.objStmRewardBtn.IsShown());
    Tap(settlement.objStmRewardBtn);
    auto& box = settlement.qualifyingSettlementRewardCtrl;
    Tap(box.objOpenBtn);
    ASSERT_TRUE(WaitFor([&] { return runtime->CanTap(box.btnClose); }, 5));
    Look("settlement_box", box);
    Tap(box.btnClose);
    Tap(settlement.objBtnOk);
    auto& level = settlement.m_QualifyingSettlementLevelMsg;
    ASSERT_TRUE(WaitFor([&] { return level.Done(); }, 10));
    Look("settlement_level", level);
    Tap(level.objBtnOk);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RankedTour, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tour
