// Steps of a life as a player takes them, for the play tests of core.
#pragma once

#include <gtest/gtest.h>

#include "core/game/game_ctrl.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/scenes/game_scene.h"
#include "support/events_popups.h"
#include "support/game_fixture.h"

namespace test {

inline core::GameScene& LifeScene(GameFixture& game) {
    return static_cast<core::GameScene&>(*game.Runtime().Scenes().Current());
}

/// Closes whatever the life's message chain shows, one box at a time, as a player reading them would.
/// Gives the number of boxes closed.
inline int ReadMessages(GameFixture& game, int most = 100) {
    auto& scene = LifeScene(game);
    int closed = 0;
    for (; closed < most; ++closed) {
        auto& hints = scene.hints;
        engine::Button* close = nullptr;
        for (core::MessageBox* box : {&hints.hint_UI, &hints.hint_UI_Left, &hints.objGoodsMsg})
            if (box->IsOpen()) close = &box->btnClose;
        if (!close && scene.summary.IsShown()) close = &scene.summary.btnClose;
        if (!close && scene.talentPoints.IsShown()) close = &scene.talentPoints.objBtn_GetAtOnce;
        if (!close && CloseEventsPopup(game)) continue;
        if (!close) break;
        EXPECT_TRUE(game.Tap(*close)) << close->Path();
    }
    return closed;
}

/// Taps the next-year button and reads the messages of the year.
inline void NextYear(GameFixture& game) {
    ASSERT_TRUE(game.Tap(game.Game()->btnNextYear)) << "the next-year button is covered by " << game.ShownModals();
    ReadMessages(game);
}

/// Plays normal years until the hero is `age`.
inline void PlayUntilAge(GameFixture& game, int age) {
    while (core::GameDataController::Instance().year < age && !::testing::Test::HasFailure()) NextYear(game);
}

/// Starts a normal life from the menu and closes its introduction.
inline void StartLife(GameFixture& game) {
    ASSERT_TRUE(game.WaitForMenu());
    ASSERT_TRUE(game.Tap(game.Menu()->btnStart));
    ASSERT_TRUE(game.WaitForLife());
    // Core's lives count every coin and mood point: no random event of the year interferes.
    QuietYearlyEvents(game);
    if (game.Game()->intrduce_Obj.IsShown()) {
        ASSERT_TRUE(game.Tap(game.Game()->btnCloseIntrduce));
    }
    ReadMessages(game);
}

}  // namespace test
