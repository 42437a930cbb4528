// A life as a player lives it, written against the play driver, so that one script plays on the
// headless runtime and, with real clicks, in the window.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ending/game_over_ui_controller.h"
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "core/scenes/game_scene.h"
#include "core/scenes/scene_loading_ctrl.h"
#include "economy/asset/asset_level.h"
#include "engine/runtime.h"
#include "events/scenarios/drama_ctrl.h"
#include "family/banquets/banquet_panels.h"
#include "family/dating/archive_fere.h"
#include "family/dating/fere_begin_marry.h"
#include "family/dating/fere_incident.h"
#include "family/partners/fere_combine_tip.h"
#include "progression/achievement/achievement_show.h"
#include "progression/heirloom/heirloom_game.h"
#include "progression/signin/signin_show.h"
#include "progression/talent/guid_talent.h"
#include "progression/talent/talent_show.h"
#include "progression/talent/talent_upgrade_tab.h"
#include "services/offers/watch_ad_add_money_new.h"
#include "support/driver.h"
#include "support/events_popups.h"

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

/// The choice of a life's first spouse, when it shows.
inline family::FereBeginMarry* FirstSpouseChoice() {
    auto* choice = core::GameCtrl::instance ? core::GameCtrl::instance->fereBeginMarry : nullptr;
    return choice && choice->IsShown() ? choice : nullptr;
}

/// A new life opens with the choice of a first spouse; a player who does not care takes the first one.
inline void MarryTheFirstOffered(Driver& player) {
    auto* choice = FirstSpouseChoice();
    if (!choice) return;
    ASSERT_TRUE(player.Tap(choice->btn1));
    ASSERT_TRUE(player.Tap(choice->btnOk));
}

/// The close button of the menu's message on show, the one beside a partner's portrait included; null
/// when none shows.
inline engine::Button* MenuMessageClose() {
    auto* menu = core::MainCtrl::instance.get();
    if (!menu || !menu->mainHintCtrl) return nullptr;
    auto& hints = *menu->mainHintCtrl;
    if (hints.hintWithFere && hints.hintWithFere->IsShown()) return &hints.hintWithFere->btnClose;
    if (hints.objHint.IsOpen()) return &hints.objHint.btnClose;
    return nullptr;
}

/// The spouses' yearly gifts and summary lines stop, for lives that count every coin and mood point.
inline void QuietSpouses() {
    auto* hub = core::GameCtrl::instance.get();
    if (!hub) return;
    for (const auto& spouse : core::Player::Instance().listFere)
        if (spouse) hub->ExtraAppointmentEventForEveryYear.RemoveAll(spouse.get());
}

/// Closes whatever the life's message chain shows, one box at a time, as a player reading them would.
/// Gives the number of boxes closed.
inline int ReadMessages(Driver& player, int most = 100) {
    auto& scene = LifeScene();
    auto& hints = scene.hints;
    // What closes each popup that may be open, in the order a player reads them; the first one that
    // can be tapped (the one on top) is taken.
    const auto closers = [&] {
        std::vector<engine::Button*> found;
        const auto add = [&found](bool shown, engine::Button& button) {
            if (shown) found.push_back(&button);
        };
        for (core::MessageBox* box : {&hints.hint_UI, &hints.hint_UI_Left, &hints.objGoodsMsg})
            add(box->IsOpen(), box->btnClose);
        add(scene.summary.IsShown(), scene.summary.btnClose);
        add(scene.talentPoints.IsShown(), scene.talentPoints.objBtn_GetAtOnce);
        // The progression's popups: an achievement, a skill that acted, the trial (declined) and its result.
        if (auto* popup = hints.achievementHint) add(popup->IsShown(), popup->btnClose);
        if (auto* popup = hints.heirloomHint_Game) add(popup->IsShown(), popup->btnClose);
        if (auto* popup = hints.heirloomTaste) add(popup->IsShown(), popup->btnClose);
        if (auto* popup = hints.heirloomTaste_After) add(popup->IsShown(), popup->btnClose);
        // A new grade of fortune, read and put away.
        if (auto* grade = hints.assetLvHint) add(grade->IsShown() && grade->btnHide.IsInteractable(), grade->btnHide);
        // The age-milestone gift stops the chain; declining it lets the chain go on.
        if (auto* gift = hints.watchADAddMoneyNew) add(gift->IsShown(), gift->btnClose);
        add(scene.modEventTip.IsShown(), scene.modEventTip.btnOk);
        // A jealous house is left as it is, and its outcome read.
        if (auto* jealous = core::GameCtrl::instance ? core::GameCtrl::instance->fereIncident : nullptr) {
            add(jealous->fereAfterIncident.IsShown(), jealous->fereAfterIncident.btnClose);
            add(jealous->IsShown(), jealous->btnIgnore);
        }
        // The family's popups that only tell something.
        if (auto* popup = hints.fereEncounter) add(popup->IsShown(), popup->btnClose);
        if (auto* popup = hints.fereCombineTip) add(popup->IsShown(), popup->btnClose);
        if (auto* popup = hints.m_BanquetAwardHint) add(popup->IsShown(), popup->btnClose);
        // A scenario's talent points over its result screen.
        if (auto* drama = events::DramaCtrl::instance.get())
            add(drama->hintForScienceTreePoint_Drama.IsShown(), drama->hintForScienceTreePoint_Drama.objBtn_Close);
        return found;
    };
    int closed = 0;
    for (; closed < most; ++closed) {
        const auto found = closers();
        engine::Button* close = nullptr;
        for (engine::Button* button : found)
            if (!close && engine::Runtime::Current().CanTap(*button)) close = button;
        // The life events' popups are answered or closed as a player reading them would; one of them may
        // stand above another feature's popup.
        if (!close && CloseEventsPopup(player)) continue;
        if (!close && !found.empty()) close = found.front();
        if (!close) break;
        EXPECT_TRUE(player.Tap(*close)) << close->Path() << " under " << ShownModals();
    }
    return closed;
}

/// Closes what still shows (a popup that a change during the year opened), taps the next-year button
/// and reads the messages of the year.
inline void NextYear(Driver& player) {
    ReadMessages(player);
    // A life whose chain opened late still asks for its first spouse before its first year.
    MarryTheFirstOffered(player);
    ReadMessages(player);
    // A popup on its way out, such as a fortune grade flying away, lets go of the screen when its clip ends.
    WaitUntil(
        player, [] { return engine::Runtime::Current().CanTap(core::GameCtrl::instance->btnNextYear); }, 5);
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
    // These lives count every coin and mood point: no random event of the year interferes.
    QuietYearlyEvents();
    if (core::GameCtrl::instance->intrduce_Obj.IsShown()) {
        ASSERT_TRUE(player.Tap(core::GameCtrl::instance->btnCloseIntrduce));
    }
    ReadMessages(player);
    MarryTheFirstOffered(player);
    ReadMessages(player);
}

/// Back in the menu after a life: reads the messages the life earned and follows the talent guide (the
/// talent button, the first talent) when it runs, in the order a player meets them; then closes the
/// talent screen and the calendar it opens, and waits until the menu can be used.
inline void FollowMenuGuides(Driver& player) {
    ASSERT_TRUE(WaitUntil(player, [] {
        return core::MainCtrl::instance && core::MainCtrl::Process().hasLoad && !core::MainCtrl::Process().duringLoad;
    }));
    // The menu's init steps run a fiftieth of a second apart.
    player.Wait(1);
    auto& menu = *core::MainCtrl::instance;
    const auto closeMenuHints = [&] {
        for (int i = 0; i < 20 && MenuMessageClose(); ++i) ASSERT_TRUE(player.Tap(*MenuMessageClose()));
    };
    const auto guiding = [&menu] { return menu.guid_Talent && menu.guid_Talent->IsShown(); };
    for (int step = 0; step < 40 && (MenuMessageClose() || guiding()); ++step) {
        if (auto* close = MenuMessageClose()) {
            player.Picture("menu_message_after_a_life");
            ASSERT_TRUE(player.Tap(*close)) << "the message's close is covered by " << ShownModals();
            continue;
        }
        const int guideStep = menu.guid_Talent->curStep;
        player.Picture("menu_talent_guide_" + std::to_string(guideStep));
        engine::Button* target = &menu.btnClan;
        if (guideStep != 1) target = menu.talentShow ? menu.talentShow->btnForGuid.get() : nullptr;
        ASSERT_NE(target, nullptr) << "the talent guide's step " << guideStep << " points at nothing";
        ASSERT_TRUE(player.Tap(*target)) << "the talent guide's step " << guideStep << " under " << ShownModals();
        player.Wait(0.1);
    }
    ASSERT_FALSE(guiding()) << ShownModals();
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

/// Reads the end screen through: the story, then each step of a first life's guide as it comes (its own
/// button, the award it points at), and the OK button back to the menu once the guide points there. The
/// way home is shown from the start, so a script that took it early would skip the guide and could find
/// the step's bubble over it.
/// The end screen's way home: the OK of a life with achievements or the one without.
inline engine::Button& EndScreenWayHome() {
    auto& over = LifeScene().gameOver;
    return over.Ok_Button_ACM.IsShown() ? over.Ok_Button_ACM : over.Ok_Button;
}

/// On the end screen, the whole story shown and the guide followed one step at a time up to the step
/// that points home, which stays up.
inline void FollowEndScreenGuideHome(Driver& player) {
    auto& over = LifeScene().gameOver;
    ASSERT_TRUE(over.IsShown());
    // Two taps close together show the whole story at once.
    ASSERT_TRUE(player.Tap(over.btnScreen));
    ASSERT_TRUE(player.Tap(over.btnScreen));
    ASSERT_TRUE(over.tag_ShowAllRecordFinished);
    player.Picture("end_screen");
    engine::Button& ok = EndScreenWayHome();
    ASSERT_TRUE(ok.IsShown());
    const auto stepBeforeHome = [&]() -> core::OverGuideStep* {
        for (auto* step : over.guid_list)
            if (step->IsShown() && !(step->target == &ok)) return step;
        return nullptr;
    };
    const bool guided = stepBeforeHome() != nullptr;
    for (int turn = 0; turn < 10 && stepBeforeHome(); ++turn) {
        auto& step = *stepBeforeHome();
        if (step.btnNext.IsShown()) {
            ASSERT_TRUE(player.Tap(step.btnNext)) << step.Path() << " under " << ShownModals();
        } else {
            ASSERT_GT(ReadMessages(player), 0) << step.Path() << " waits, and nothing is there to read";
        }
    }
    ASSERT_EQ(stepBeforeHome(), nullptr) << "the end screen's guide did not reach the way home";
    if (guided) {
        EXPECT_TRUE(ok.IsLifted()) << "the guide's last step points home";
        player.Picture("end_screen_way_home");
    }
}

/// From the end screen, through its guide, home and through the menu's guides.
inline void LeaveEndScreen(Driver& player) {
    FollowEndScreenGuideHome(player);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(player.Tap(EndScreenWayHome())) << ShownModals();
    FollowMenuGuides(player);
}

/// A first life by taps from its first year to the end screen: to the retirement age, the free five
/// more years and the confirmation.
inline void PlayFirstLifeToTheEndScreen(Driver& player) {
    PlayUntilAge(player, 60);
    auto& scene = LifeScene();
    ASSERT_TRUE(player.Tap(core::GameCtrl::instance->btnNextYear));
    ASSERT_TRUE(scene.offer.IsShown());
    player.Picture("retire_offer");
    ASSERT_TRUE(player.Tap(scene.offer.fere_btn));
    ReadMessages(player);
    PlayUntilAge(player, 65);
    ASSERT_TRUE(player.Tap(core::GameCtrl::instance->btnNextYear));
    ASSERT_TRUE(scene.ensure.IsShown());
    player.Picture("retire_confirm");
    ASSERT_TRUE(player.Tap(scene.ensure.btnOk));
}

/// The rest of a first life, by taps: to the end screen, and back to the menu.
inline void PlayFirstLifeToTheEnd(Driver& player) {
    PlayFirstLifeToTheEndScreen(player);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    LeaveEndScreen(player);
}

}  // namespace test
