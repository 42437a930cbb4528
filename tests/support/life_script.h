// A life as a player lives it, written against the play driver, so that one script plays on the
// headless runtime and, with real clicks, in the window.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/ending/game_over_ui_controller.h"
#include "core/game/game_ctrl.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "core/scenes/game_scene.h"
#include "core/scenes/scene_loading_ctrl.h"
#include "engine/runtime.h"
#include "family/banquets/banquet_panels.h"
#include "family/dating/fere_begin_marry.h"
#include "family/partners/fere_combine_tip.h"
#include "progression/achievement/achievement_show.h"
#include "progression/heirloom/heirloom_game.h"
#include "progression/signin/signin_show.h"
#include "progression/talent/guid_talent.h"
#include "progression/talent/talent_show.h"
#include "progression/talent/talent_upgrade_tab.h"
#include "services/offers/watch_ad_add_money_new.h"
#include "support/driver.h"

namespace test {

inline core::GameScene& LifeScene() {
    return static_cast<core::GameScene&>(*engine::Runtime::Current().Scenes().Current());
}

/// The paths of the modal nodes that are shown, for failure messages.
inline std::string ShownModals() {
    std::string paths;
    const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
        if (!node.IsShown()) return;
        if (node.IsModal()) paths += node.Path() + " ";
        for (const auto* child : node.Children()) visit(*child);
    };
    for (const auto* root : engine::Runtime::Current().Roots()) visit(*root);
    return paths;
}

/// Frames pass until `done` holds; false when `seconds` passed first.
inline bool WaitUntil(Driver& player, const std::function<bool()>& done, double seconds = 30) {
    constexpr double kFrame = 1.0 / 60.0;
    for (double passed = 0; passed < seconds; passed += kFrame) {
        if (done()) return true;
        player.Wait(kFrame);
    }
    return done();
}

/// The menu has run its init steps and can be tapped.
inline bool WaitForMenu(Driver& player, double seconds = 30) {
    return WaitUntil(
        player,
        [] {
            auto menu = core::MainCtrl::instance;
            return menu && core::MainCtrl::Process().hasLoad && !core::MainCtrl::Process().duringLoad &&
                   engine::Runtime::Current().CanTap(menu->btnStart);
        },
        seconds);
}

/// A life has started and its loading overlay is gone.
inline bool WaitForLife(Driver& player, double seconds = 30) {
    return WaitUntil(
        player,
        [] {
            return core::GameCtrl::instance &&
                   core::GameDataController::Instance().sceneType == core::SceneType::Game &&
                   core::Global::Instance().isGameStart && !core::SceneLoadingCtrl::Instance().objLoading.IsShown();
        },
        seconds);
}

/// The close button of a family popup that the chain opened and that only tells something: a partner
/// met, a set of spouses, a banquet's reward. Null when none shows.
inline engine::Button* FamilyPopupCloser(core::GameHintCtrl& hints) {
    if (hints.fereEncounter && hints.fereEncounter->IsShown()) return &hints.fereEncounter->btnClose;
    if (hints.fereCombineTip && hints.fereCombineTip->IsShown()) return &hints.fereCombineTip->btnClose;
    if (hints.m_BanquetAwardHint && hints.m_BanquetAwardHint->IsShown()) return &hints.m_BanquetAwardHint->btnClose;
    return nullptr;
}

/// A new life opens with the choice of a first spouse; a player who does not care takes the first one.
inline void MarryTheFirstOffered(Driver& player) {
    auto* choice = core::GameCtrl::instance ? core::GameCtrl::instance->fereBeginMarry : nullptr;
    if (!choice || !choice->IsShown()) return;
    ASSERT_TRUE(player.Tap(choice->btn1));
    ASSERT_TRUE(player.Tap(choice->btnOk));
}

/// Closes whatever the life's message chain shows, one box at a time, as a player reading them would.
/// Gives the number of boxes closed.
inline int ReadMessages(Driver& player, int most = 100) {
    auto& scene = LifeScene();
    int closed = 0;
    for (; closed < most; ++closed) {
        auto& hints = scene.hints;
        engine::Button* close = nullptr;
        for (core::MessageBox* box : {&hints.hint_UI, &hints.hint_UI_Left, &hints.objGoodsMsg})
            if (box->IsOpen()) close = &box->btnClose;
        if (!close && scene.summary.IsShown()) close = &scene.summary.btnClose;
        if (!close && scene.talentPoints.IsShown()) close = &scene.talentPoints.objBtn_GetAtOnce;
        // The progression's popups: an achievement, a skill that acted, the trial (declined) and its result.
        if (!close && hints.achievementHint && hints.achievementHint->IsShown())
            close = &hints.achievementHint->btnClose;
        if (!close && hints.heirloomHint_Game && hints.heirloomHint_Game->IsShown())
            close = &hints.heirloomHint_Game->btnClose;
        if (!close && hints.heirloomTaste && hints.heirloomTaste->IsShown()) close = &hints.heirloomTaste->btnClose;
        if (!close && hints.heirloomTaste_After && hints.heirloomTaste_After->IsShown())
            close = &hints.heirloomTaste_After->btnClose;
        if (!close && scene.modEventTip.IsShown()) close = &scene.modEventTip.btnOk;
        if (!close) close = FamilyPopupCloser(hints);
        // The age-milestone gift stops the chain; declining it lets the chain go on.
        if (auto* gift = hints.watchADAddMoneyNew; !close && gift && gift->IsShown()) close = &gift->btnClose;
        if (!close) break;
        EXPECT_TRUE(player.Tap(*close)) << close->Path();
    }
    return closed;
}

/// Closes what still shows (a popup that a change during the year opened), taps the next-year button
/// and reads the messages of the year.
inline void NextYear(Driver& player) {
    ReadMessages(player);
    ASSERT_TRUE(player.Tap(core::GameCtrl::instance->btnNextYear))
        << "the next-year button is covered by " << ShownModals();
    ReadMessages(player);
}

/// Plays normal years until the hero is `age`.
inline void PlayUntilAge(Driver& player, int age) {
    while (core::GameDataController::Instance().year < age && !::testing::Test::HasFailure()) NextYear(player);
}

/// Starts a normal life from the menu and closes its introduction.
inline void StartLife(Driver& player) {
    ASSERT_TRUE(WaitForMenu(player)) << "the menu's start is covered by " << ShownModals();
    ASSERT_TRUE(player.Tap(core::MainCtrl::instance->btnStart));
    ASSERT_TRUE(WaitForLife(player));
    if (core::GameCtrl::instance->intrduce_Obj.IsShown()) {
        ASSERT_TRUE(player.Tap(core::GameCtrl::instance->btnCloseIntrduce));
    }
    ReadMessages(player);
    MarryTheFirstOffered(player);
    ReadMessages(player);
}

/// Back in the menu after a life: follows the talent guide (the talent button, the first talent) when it
/// runs, closes the talent screen and the calendar it opens, and waits until the menu can be used.
inline void FollowMenuGuides(Driver& player) {
    ASSERT_TRUE(WaitUntil(player, [] {
        return core::MainCtrl::instance && core::MainCtrl::Process().hasLoad && !core::MainCtrl::Process().duringLoad;
    }));
    // The menu's init steps run a fiftieth of a second apart.
    player.Wait(1);
    auto& menu = *core::MainCtrl::instance;
    const auto closeMenuHints = [&] {
        for (int i = 0; i < 20 && menu.mainHintCtrl && menu.mainHintCtrl->objHint.IsOpen(); ++i)
            ASSERT_TRUE(player.Tap(menu.mainHintCtrl->objHint.btnClose));
    };
    if (menu.guid_Talent && menu.guid_Talent->IsShown()) {
        ASSERT_TRUE(player.Tap(menu.btnClan));
        player.Wait(0.1);
        ASSERT_TRUE(menu.talentShow && menu.talentShow->btnForGuid);
        ASSERT_TRUE(player.Tap(*menu.talentShow->btnForGuid));
        ASSERT_FALSE(menu.guid_Talent->IsShown());
    }
    closeMenuHints();
    if (menu.talentUpGradeTab && menu.talentUpGradeTab->IsShown()) {
        ASSERT_TRUE(player.Tap(menu.talentUpGradeTab->btnClose));
    }
    if (menu.objClan.IsShown()) {
        ASSERT_TRUE(player.Tap(menu.btnCloseClan));
    }
    closeMenuHints();
    if (menu.signInRewardShow_7 && menu.signInRewardShow_7->IsShown()) {
        ASSERT_TRUE(player.Tap(menu.signInRewardShow_7->btnClose));
    }
    ASSERT_TRUE(WaitForMenu(player)) << ShownModals();
}

/// Reads the end screen through: the story, the award and the tutorial's steps, then the OK button back
/// to the menu.
inline void LeaveEndScreen(Driver& player) {
    auto& over = LifeScene().gameOver;
    ASSERT_TRUE(over.IsShown());
    // Two taps close together show the whole story at once.
    ASSERT_TRUE(player.Tap(over.btnScreen));
    ASSERT_TRUE(player.Tap(over.btnScreen));
    ASSERT_TRUE(over.tag_ShowAllRecordFinished);
    for (int step = 0; step < 10 && !over.Ok_Button.IsShown() && !over.Ok_Button_ACM.IsShown(); ++step) {
        if (auto* next = over.guid_list.empty() ? nullptr : &over.guid_list.front()->btnNext; next && next->IsShown()) {
            ASSERT_TRUE(player.Tap(*next));
        }
        ReadMessages(player);
    }
    engine::Button& ok = over.Ok_Button.IsShown() ? over.Ok_Button : over.Ok_Button_ACM;
    ASSERT_TRUE(player.Tap(ok));
    FollowMenuGuides(player);
}

/// The rest of a first life, by taps: to the retirement age, the free five more years, the confirmation
/// and the end screen, and back to the menu.
inline void PlayFirstLifeToTheEnd(Driver& player) {
    PlayUntilAge(player, 60);
    auto& scene = LifeScene();
    ASSERT_TRUE(player.Tap(core::GameCtrl::instance->btnNextYear));
    ASSERT_TRUE(scene.offer.IsShown());
    ASSERT_TRUE(player.Tap(scene.offer.fere_btn));
    ReadMessages(player);
    PlayUntilAge(player, 65);
    ASSERT_TRUE(player.Tap(core::GameCtrl::instance->btnNextYear));
    ASSERT_TRUE(scene.ensure.IsShown());
    ASSERT_TRUE(player.Tap(scene.ensure.btnOk));
    LeaveEndScreen(player);
}

}  // namespace test
