// Steps of the life events as a player takes them, for the play tests of the events.
#pragma once

#include <gtest/gtest.h>

#include "core/ending/game_over_ui_controller.h"
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/global.h"
#include "economy/asset/asset_level.h"
#include "events/scenarios/drama_ctrl.h"
#include "events/scenarios/drama_show_main.h"
#include "foundation/save/player_prfs_tools.h"
#include "online/ranklist/drama_ranklist_ctrl.h"
#include "support/events_popups.h"
#include "support/game_fixture.h"
#include "support/life_script.h"

namespace test {

/// A player who has reached the third ranked tier, so that the scenarios are open.
inline LocalSelfJsonData ScenarioPlayer() {
    LocalSelfJsonData save = GameFixture::NamedPlayer();
    save.m_CurQualifyingMsg.bigLv = Qualifying_BigLevel::Huangjin;
    // The standing is read from the points, which put the player at the tier's first step.
    save.m_CurQualifyingMsg.curIntegral = 180;
    save.allRound = 12;
    return save;
}

/// A day of the first week of March 2027 at noon, UTC: Monday the 1st is scenario 1's.
inline engine::WallTime Day(int dayOfMonth) {
    using namespace std::chrono;
    return sys_days{year{2027} / March / dayOfMonth} + hours{12};
}

inline events::DramaCtrl& Drama(GameFixture& game) { return *game.Game()->dramaCtrl; }
inline core::Player& Hero() { return core::Player::Instance(); }
inline core::GameDataController& RunState() { return core::GameDataController::Instance(); }

/// From the menu: the scenario picker, today's scenario started, and its introduction closed.
/// Reads the menu's messages (the scenarios' unlock among them) until its buttons can be tapped.
inline void ReadMenuMessages(GameFixture& game) {
    ASSERT_TRUE(game.WaitUntil([&game] { return game.Menu() && !core::MainCtrl::Process().duringLoad; }));
    for (int i = 0; i < 50 && !game.WaitForMenu(0.5); ++i) {
        if (auto* close = MenuMessageClose(); close && game.Runtime().CanTap(*close)) {
            ASSERT_TRUE(game.Tap(*close));
        }
    }
    ASSERT_TRUE(game.WaitForMenu()) << game.ShownModals();
}

inline void StartTodaysScenario(GameFixture& game) {
    ReadMenuMessages(game);
    ASSERT_TRUE(game.Tap(game.Menu()->btnDrama));
    events::DramaShow_Main& picker = *game.Menu()->dramaShow_Main;
    ASSERT_TRUE(picker.IsShown()) << game.ShownModals() << game.Menu()->mainHintCtrl->objHint.GetText();
    ASSERT_TRUE(picker.tag_showDetail);
    ASSERT_TRUE(game.Tap(picker.btnStart));
    ASSERT_TRUE(game.WaitForLife());
    core::GameCtrl& hub = *game.Game();
    ASSERT_TRUE(hub.objDramaIntrodution.IsShown());
    ASSERT_FALSE(hub.intrduce_Obj.IsShown());
    ASSERT_TRUE(game.Tap(*Drama(game).btnCloseIntroduction));
    ReadMessages(game.Player());
}

/// The year's messages, the asset level's popup among them (lives of the side activities get rich).
inline int ReadYear(GameFixture& game) {
    int closed = 0;
    for (int round = 0; round < 10; ++round) {
        closed += ReadMessages(game.Player());
        economy::AssetLvHint* badge = core::GameHintCtrl::instance->assetLvHint;
        if (!badge || !badge->IsShown()) break;
        // The messages put it away once it can be tapped; it flies away before the next message comes.
        EXPECT_TRUE(game.WaitUntil([&] { return !badge->IsShown() || game.Runtime().CanTap(badge->btnHide); }, 5));
        if (badge->IsShown()) {
            EXPECT_TRUE(game.Tap(badge->btnHide));
        }
        EXPECT_TRUE(game.WaitUntil([badge] { return !badge->IsShown(); }, 5));
        ++closed;
    }
    return closed;
}

/// Years by the next-year button until the age, or until the button cannot be tapped.
inline void PlayYearsTo(GameFixture& game, int age) {
    while (RunState().year < age && game.Runtime().CanTap(game.Game()->btnNextYear)) NextYear(game.Player());
}

/// Declines the five more years at the retirement offer and confirms the end of the life.
inline void RetireAtTheOffer(GameFixture& game) {
    auto& scene = LifeScene();
    ASSERT_TRUE(scene.offer.IsShown());
    ASSERT_TRUE(game.Tap(scene.offer.btnRetireNow));
    ASSERT_TRUE(scene.ensure.IsShown()) << game.ShownModals();
    ASSERT_TRUE(game.Tap(scene.ensure.btnOk));
    EXPECT_FALSE(core::Global::Instance().isGameStart);
}

/// The scenario's result screen, which the end of the life has opened: the life is over, the talent
/// popup (if any) is closed, and the screen's only button goes back to the menu. Its reward text.
inline std::string LeaveScenario(GameFixture& game) {
    online::DramaRanklistCtrl* screen = game.Game()->dramaRanklistCtrl;
    EXPECT_NE(screen, nullptr);
    if (!screen) return {};
    EXPECT_TRUE(screen->dramaRanklistHasReward.objBg.IsShown()) << game.ShownModals();
    EXPECT_FALSE(core::Global::Instance().isGameStart);
    const std::string words = screen->dramaRanklistHasReward.txPlayerReward.GetText();
    auto& popup = Drama(game).hintForScienceTreePoint_Drama;
    if (popup.IsShown()) {
        EXPECT_TRUE(game.Tap(popup.objBtn_Close));
    }
    EXPECT_TRUE(game.Tap(screen->dramaRanklistHasReward.btnGameover)) << game.ShownModals();
    EXPECT_TRUE(game.WaitForMenu());
    return words;
}

}  // namespace test
