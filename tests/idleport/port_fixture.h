// The game with a player who may open the port: named, past the start tutorial, with one talent level.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "core/menu/main_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "idleport/hook_ctrl.h"
#include "idleport/screen/hook_screen.h"
#include "support/game_fixture.h"

namespace test {

inline LocalSelfJsonData PortPlayer(bool tutorialDone) {
    LocalSelfJsonData save = GameFixture::NamedPlayer();
    save.talentSave.allLeaves.push_back({1001, 1});
    save.tag_onHookGuid = tutorialDone;
    return save;
}

inline GameFixture::Options PortOptions(LocalSelfJsonData save) {
    GameFixture::Options options;
    options.save = std::move(save);
    return options;
}

inline idleport::HookCtrl& Port() { return idleport::HookCtrl::Instance(); }
inline idleport::HookScreen& Screen() { return *Port().Screen(); }
inline LocalSelfJsonData& Record() { return PlayerPrfsTools::PlayData(); }

/// Opens the port from the menu's button.
inline void OpenPort(GameFixture& game) {
    ASSERT_TRUE(game.WaitForMenu()) << game.ShownModals();
    ASSERT_TRUE(game.Tap(game.Menu()->btnHook)) << game.ShownModals();
    ASSERT_TRUE(Screen().IsShown());
}

}  // namespace test
