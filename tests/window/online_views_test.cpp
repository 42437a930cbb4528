// The views of the online panels in a real window: each opens with no QML warning and no name that the
// nodes lack, and leaves a picture under build/screens.
#include <QCoreApplication>

#include "core/boot.h"
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/menu/main_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "foundation/loading/file_ctrl.h"
#include "online/announce/announcement_manager.h"
#include "online/ranked/board/qualify_pk_msg.h"
#include "online/ranked/entry/qualify_enter.h"
#include "online/ranked/entry/qualifying_reward.h"
#include "online/ranked/qualify_ctrl.h"
#include "online/ranked/settlement/hint_for_science_tree_point_qualify.h"
#include "online/ranked/settlement/qualifying_settlement.h"
#include "online/ranklist/drama_ranklist_ctrl.h"
#include "online/ranklist/ranklist_ctrl.h"
#include "support/window_fixture.h"

#include <nlohmann/json.hpp>

namespace {

class OnlineViewsTest : public test::WindowTest {
protected:
    void Look(const std::string& name) { TakePicture(name, 0.4); }
};

TEST_F(OnlineViewsTest, TheMenuPanelsAndARankedLife) {
    core::Boot(*runtime, core::Settings{});
    // The window opens on the menu that the boot loads, in the same frame: one menu, one start.
    Open(core::kMainScene);
    ASSERT_TRUE(WaitFor([] {
        return core::MainCtrl::instance && core::MainCtrl::Process().hasLoad && !core::MainCtrl::Process().duringLoad;
    })) << runtime->Scenes().CurrentName()
        << " " << (core::MainCtrl::instance ? "menu" : "none") << " " << core::MainCtrl::Process().hasLoad
        << core::MainCtrl::Process().duringLoad
        << (FileCtrl::Instance().Failure() ? FileCtrl::Instance().Failure()->reason : std::string("no failure"))
        << FileCtrl::Instance().IsFinishInit() << [this] {
               std::string all;
               for (const auto& f : runtime->Failures()) all += f.what + "\n";
               return all;
           }();
    auto& menu = *core::MainCtrl::instance;

    menu.qualifyEnter->Show();
    Look("online-qualify-enter");
    menu.qualifyEnter->Close();

    menu.ranklistCtrl->Show();  // no game server: the lists are loading, to give up after their time
    Look("online-ranklist");
    // A server's rows past all sense draw within their cells: places of no meaning, money at the
    // double's limits, names and provinces of any length.
    std::string longName;
    for (int i = 0; i < 200; ++i) longName += "沈";
    nlohmann::json rows = nlohmann::json::array();
    const std::pair<int, double> extremes[] = {{1, 1.7976931348623157e308},
                                               {2, -1.7976931348623157e308},
                                               {-5, 999999999999.0},
                                               {2147483647, 123456789.0},
                                               {-2147483647 - 1, -0.0}};
    for (const auto& [place, money] : extremes)
        rows.push_back({{"No", place}, {"province", longName}, {"money", money}, {"age", 1}, {"name", longName}});
    rows.push_back({{"No", 9999}, {"province", "WWWWWWWWWWWW"}, {"money", 1e12}, {"name", std::string(300, 'W')}});
    menu.ranklistCtrl->ranklistNational.OnRecieve(
        nlohmann::json{{"err", "ok"}, {"userNo", 2147483647}, {"ranklist", rows}}.dump());
    Look("online-ranklist-extremes");
    menu.ranklistCtrl->Close();

    online::DramaRanklistCtrl::instance->ShowTab_NoReward(core::Drama_Season::S2);
    Look("online-drama-ranklist");
    online::DramaRanklistCtrl::instance->Close();

    // A season change is due.
    online::QualifyCtrl::Instance().targetSeason = 2;
    auto& reward = menu.qualifyEnter->m_QualifyingReward;
    ASSERT_TRUE(reward.CheckSeasonReward());
    reward.ShowTable_Lv();
    Look("online-season-level");
    reward.Ok_Lv();
    Look("online-season-reward");
    reward.table_reward.SetActive(false);

    // A ranked life: the match, then its end at once.
    online::QualifyCtrl::Instance().SwitchQualify(true);
    menu.LoadGameScene();
    ASSERT_TRUE(WaitFor([] {
        return core::GameCtrl::instance && core::Global::Instance().isGameStart &&
               core::GameCtrl::instance->qualifyPKMsg->objBtnOk.IsShown();
    }));
    Look("online-rival-board");
    auto& game = *core::GameCtrl::instance;
    game.qualifyPKMsg->Close();
    driver->Wait(0.5);
    Look("online-board-introduction");
    game.qualifyPKMsg->objIntrodution.SetActive(false);
    core::Player::Instance().money = 5e7;
    game.GameOver();
    driver->Wait(0.5);
    Look("online-settlement");
    game.hintForScienceTreePoint_quailty->Close();
    game.qualifyingSettlement->ShowLevelMsg();
    ASSERT_TRUE(WaitFor([&] { return game.qualifyingSettlement->m_QualifyingSettlementLevelMsg.Done(); }));
    Look("online-level-panel");
}

}  // namespace
