// The port and the menu's online doors taken by real clicks in a window: the port's tutorial, its
// rewards and harbour upgrade, the ranked entry, the rank lists and the announcement each open from the
// menu and close again, with no QML warning, and leave a picture under build/screens.
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/menu/main_ctrl.h"
#include "core/menu/main_menu_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "foundation/stream/time_tool.h"
#include "idleport/hook_ctrl.h"
#include "idleport/links/links.h"
#include "idleport/rewards/hook_get_reward_tip.h"
#include "idleport/rewards/hook_reward.h"
#include "idleport/screen/hook_offline_tip.h"
#include "idleport/screen/hook_screen.h"
#include "online/announce/announcement_manager.h"
#include "online/ranked/board/qualify_pk_msg.h"
#include "online/ranked/entry/qualify_enter.h"
#include "online/ranked/settlement/hint_for_science_tree_point_qualify.h"
#include "online/ranked/settlement/qualifying_settlement.h"
#include "online/ranklist/ranklist_ctrl.h"
#include "services/hook/hook_ad_panels.h"
#include "support/life_script.h"
#include "support/window_fixture.h"

namespace {

class PortViewsTest : public test::WindowTest {
protected:
    /// A named player past the start tutorial, with the talent levels that open the port and ranked play.
    /// Waits for the menu unless a popup of its start is expected to cover it.
    void Boot(LocalSelfJsonData save, bool waitForMenu = true) {
        save.name = "沈守拙";
        save.tag_FirstTimeIn = false;
        save.talentSave.allLeaves.push_back({1001, 5});
        runtime->GetPorts().prefs->SetString(PlayerPrfsTools::kLocalSaveData, SaveText::Encode(ToSaveJson(save)));
        test::PassStart(*runtime->GetPorts().prefs);
        core::Boot(*runtime, core::Settings{});
        runtime->Frame();
        OpenWindow({540, 960});
        if (waitForMenu) {
            ASSERT_TRUE(test::WaitForMenu(*driver)) << test::ShownModals();
        }
    }
    void Click(engine::Node& node) {
        driver->Reach(node);
        driver->Wait(0.1);
        ASSERT_TRUE(driver->Tap(node)) << node.Path() << "; modals " << test::ShownModals();
    }
    void Look(const std::string& name) { TakePicture(name, 0.4); }
    core::MainCtrl& Menu() { return *core::MainCtrl::instance; }
    idleport::HookScreen& Port() { return *idleport::HookCtrl::Instance().Screen(); }
};

TEST_F(PortViewsTest, ThePortTutorialIsFinishedByClicks) {
    Boot({});
    Click(Menu().btnHook);
    ASSERT_TRUE(Port().IsShown());
    auto& ui = Port().ui;
    Look("port_tutorial_intro");
    Click(Port().guide.guid_list[0]->btnNext);
    Look("port_tutorial_load");
    Click(ui.loadLv_btn);
    Click(ui.speedLv_btn);
    Click(ui.countLv_btn);
    Look("port_tutorial_boost");
    Click(ui.adTime_btn);
    auto* free = idleport::links::BoostTutorialButton();
    ASSERT_NE(free, nullptr);
    Look("port_boost_offer");
    Click(*free);
    EXPECT_TRUE(PlayerPrfsTools::PlayData().tag_onHookGuid);
    Click(services::HookADSpeed::instance->btnClose);
    Look("port_boosted");
    Click(Port().btnClose);
    EXPECT_FALSE(Port().IsShown());
}

TEST_F(PortViewsTest, RewardsHarbourAndTheOnlineDoorsOpenByClicks) {
    LocalSelfJsonData save;
    save.tag_onHookGuid = true;
    save.hookSave.hook_Lv = 12;
    save.hookSave.ship_countLv = 6;
    save.talentPoint = 5000;
    Boot(save);

    Click(Menu().btnHook);
    ASSERT_TRUE(Port().IsShown());
    driver->Wait(3);  // the ships come out one a frame and set sail
    Look("port_map");
    Click(Port().ui.btnReward);
    Look("port_rewards");
    engine::Button* claim = nullptr;
    // A goods reward: its claim shows the reward's picture in the menu's popup.
    for (auto& item : Port().rewards.tf_Content)
        if (!claim && item->getReward_btn.IsShown() && item->m_data.rewardType == "goods") claim = &item->getReward_btn;
    ASSERT_NE(claim, nullptr) << "level 12 has a goods reward to claim";
    Click(*claim);
    auto* tip = core::MainHintCtrl::instance->m_HookRewardTip;
    ASSERT_TRUE(tip->IsShown());
    Look("port_reward_claimed");
    Click(tip->btnClose);
    Click(Port().rewards.btnClose);
    Click(Port().ui.btnSpecialUp);
    Look("port_harbour");
    const int harbour = idleport::HookCtrl::Instance().m_data.port_Lv;
    Click(Port().specialUp.portUp_ctrl.up_btn);
    EXPECT_EQ(idleport::HookCtrl::Instance().m_data.port_Lv, harbour + 1);
    // A level that opens a harbour says so in the menu's message.
    auto& hint = core::MainHintCtrl::instance->objHint;
    if (hint.IsShown()) {
        Look("port_harbour_opened");
        Click(hint.btnClose);
    }
    Click(Port().specialUp.btnClose);
    Click(Port().btnClose);
    EXPECT_FALSE(Port().IsShown());

    // Ranked play has just unlocked: its tutorial points at the ranked button, and takes the click.
    auto& guide = *Menu().guid_Qualify;
    Click(guide.btnQualify.IsShown() ? guide.btnQualify : Menu().btnQualify);
    auto& enter = *Menu().qualifyEnter;
    ASSERT_TRUE(enter.IsShown());
    Look("online_qualify_enter_clicked");
    Click(enter.btnClose);

    Click(Menu().btnRanklist);
    ASSERT_TRUE(Menu().ranklistCtrl->window.IsShown());
    Look("online_ranklist_clicked");
    Click(Menu().ranklistCtrl->btnClose);

    Click(Menu().btnMenu);
    Click(Menu().objMenu->btnAnnounce);
    auto& notice = *core::MainHintCtrl::instance->m_announceTip;
    ASSERT_TRUE(notice.panel.IsShown());
    // No notice is served here: the panel says so rather than open blank.
    EXPECT_FALSE(notice.txNoticeContent.GetText().empty());
    Look("online_announcement_clicked");
    Click(notice.btnClose);
}

TEST_F(PortViewsTest, ARankedLifeFromTheMatchToTheEndScreenByClicks) {
    // A player who reaches ranked play has finished lives before, and the end screen's guide with them.
    LocalSelfJsonData save;
    save.allRound = 3;
    Boot(save);
    runtime->GetPorts().prefs->SetInt("talent_guid", 1);
    auto& guide = *Menu().guid_Qualify;
    Click(guide.btnQualify.IsShown() ? guide.btnQualify : Menu().btnQualify);
    Click(Menu().qualifyEnter->btnStart);
    ASSERT_TRUE(test::WaitForLife(*driver)) << test::ShownModals();
    auto& life = *core::GameCtrl::instance;
    auto& board = *life.qualifyPKMsg;
    ASSERT_TRUE(test::WaitUntil(
        *driver, [&] { return board.objBtnOk.IsShown(); }, 10));
    Click(board.objBtnOk);
    ASSERT_TRUE(board.objIntrodution.IsShown());
    Look("online_introduction_clicked");
    Click(board.btnCloseIntrodution);
    test::ReadMessages(*driver);
    // The life screen has its own rank-list window.
    auto& scene = test::LifeScene();
    engine::Node* lists = scene.Find("LifeRanklist/btnRanklist");
    ASSERT_NE(lists, nullptr);
    Click(*lists);
    engine::Node* listWindow = scene.Find("LifeRanklist/RanklistCtrl/window");
    ASSERT_TRUE(listWindow && listWindow->IsShown());
    Look("online_life_ranklist_clicked");
    Click(*scene.Find("LifeRanklist/RanklistCtrl/window/btnClose"));

    // The first year's messages open with the choice of a first spouse.
    test::NextYear(*driver);
    test::MarryTheFirstOffered(*driver);
    test::ReadMessages(*driver);
    EXPECT_EQ(core::Player::Instance().listFere.size(), 1u);
    // The years between are the life's own; the life ends here.
    core::Player::Instance().money = 1e12;
    life.GameOver();
    auto& settlement = *life.qualifyingSettlement;
    ASSERT_TRUE(test::WaitUntil(
        *driver, [&] { return settlement.screen.IsShown(); }, 5));
    auto& popup = *life.hintForScienceTreePoint_quailty;
    if (popup.IsShown()) Click(popup.objBtn_Take);
    test::ReadMessages(*driver);
    Look("online_settlement_clicked");
    // A life ended before its retirement is an escape, which earns no box.
    if (settlement.objStmRewardBtn.IsShown()) {
        Click(settlement.objStmRewardBtn);
        auto& box = settlement.qualifyingSettlementRewardCtrl;
        Click(box.objOpenBtn);
        ASSERT_TRUE(test::WaitUntil(
            *driver, [&] { return box.btnClose.IsShown(); }, 5));
        Look("online_reward_box_clicked");
        Click(box.btnClose);
    }
    Click(settlement.objBtnOk);
    auto& level = settlement.m_QualifyingSettlementLevelMsg;
    ASSERT_TRUE(test::WaitUntil(
        *driver, [&] { return level.Done(); }, 10));
    Look("online_level_panel_clicked");
    Click(level.objBtnOk);
    auto& over = test::LifeScene().gameOver;
    ASSERT_TRUE(over.IsShown());
    driver->Wait(2.5);
    test::ReadMessages(*driver);
    Look("online_end_screen_clicked");
    Click(over.objBackToQualifying);
    ASSERT_TRUE(test::WaitUntil(
        *driver, [] { return core::MainCtrl::instance && core::MainCtrl::instance->qualifyEnter->IsShown(); }));
}

TEST_F(PortViewsTest, TheShipsTakingsWhileAwayShowInTheMenu) {
    LocalSelfJsonData save;
    save.tag_onHookGuid = true;
    save.hookSave.ship_countLv = 4;
    save.hookSave.incomeTime = TimeTool::FormatDateTime(TimeTool::ChinaNow() - std::chrono::hours{3});
    Boot(save, false);
    // The menu comes in behind the loading overlay, some frames after the window opens.
    ASSERT_TRUE(test::WaitUntil(
        *driver,
        [] {
            return core::MainHintCtrl::instance && core::MainHintCtrl::instance->m_HookOfflineTip &&
                   core::MainHintCtrl::instance->m_HookOfflineTip->IsShown();
        },
        10))
        << test::ShownModals();
    auto& tip = *core::MainHintCtrl::instance->m_HookOfflineTip;
    Look("port_time_away");
    EXPECT_NE(tip.time_text.GetText().find("03:00:0"), std::string::npos) << tip.time_text.GetText();
    Click(tip.btnClose);
    EXPECT_FALSE(tip.IsShown());
    // The coins fly over the menu once the popup has gone, and are gone when they have landed.
    ASSERT_GT(tip.ani.CoinCount(), 0u);
    driver->Wait(1.6);
    driver->Picture("port_time_away_coins");
    EXPECT_TRUE(test::WaitUntil(
        *driver, [&] { return tip.ani.CoinCount() == 0; }, 5));
}

TEST_F(PortViewsTest, TheWheelSpinsByClicks) {
    LocalSelfJsonData save;
    save.tag_onHookGuid = true;
    save.allRound = 3;
    save.hook_Income_ADCount = 5;
    Boot(save);
    Click(Menu().btnHook);
    auto* wheelButton = services::Ad30_MoveHook::instance.get();
    ASSERT_NE(wheelButton, nullptr);
    ASSERT_TRUE(test::WaitUntil(
        *driver, [&] { return wheelButton->ad_btn.IsShown(); }, 3))
        << "two finished lives bring out the wheel";
    Look("port_wheel_button");
    // The port's own windows open over the spot it floats on.
    Click(Port().ui.btnReward);
    EXPECT_FALSE(runtime->CanTap(wheelButton->ad_btn)) << "the rewards lie over the wheel's button";
    Look("port_rewards_over_wheel");
    Click(Port().rewards.btnClose);
    Click(wheelButton->ad_btn);
    auto& wheel = *services::Hook30ADAsk::instance;
    ASSERT_TRUE(wheel.IsShown());
    Look("port_wheel");
    Click(wheel.ad_btn);
    driver->Wait(5);
    Look("port_wheel_spun");
    EXPECT_EQ(PlayerPrfsTools::PlayData().hook_Income_ADCount, 4) << "a spin spends a charge";
}

}  // namespace
