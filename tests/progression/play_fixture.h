// Helpers of the play tests of the progression: a time service that answers the menu's requests with
// the device clock (or fails, when told to), prepared saves, and the taps of a few common roads.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/scenes/main_scene.h"
#include "engine/runtime.h"
#include "progression/talent/talent_ctrl.h"
#include "support/fake_time_service.h"
#include "support/game_fixture.h"

namespace test {

/// A game whose time service answers, unless `timeDown` says otherwise, and keeps its answers while
/// `timeHeld` is set.
inline GameFixture::Options WithTimeService(LocalSelfJsonData save, std::shared_ptr<bool> timeDown,
                                            std::shared_ptr<bool> timeHeld = nullptr) {
    GameFixture::Options options;
    options.save = std::move(save);
    options.settings.timeService = "time.test";
    options.machine = [timeDown, timeHeld](engine::Ports& ports) {
        ports.http = std::make_unique<FakeTimeService>(timeDown, timeHeld);
    };
    return options;
}

/// A named player past the tutorial whose talent levels (by mark id) are bought already.
inline LocalSelfJsonData PlayerWithTalents(std::vector<std::pair<int, int>> levels, double points = 180) {
    auto save = GameFixture::NamedPlayer();
    for (const auto& [markID, level] : levels) save.talentSave.allLeaves.push_back({markID, level});
    save.talentPoint = points;
    return save;
}

inline core::MainScene& MenuScene(GameFixture& game) {
    return static_cast<core::MainScene&>(*game.Runtime().Scenes().Current());
}

/// Closes the menu's plain messages as a player reading them would.
inline void ReadMenuMessages(GameFixture& game) {
    auto& hints = MenuScene(game).hints;
    for (int i = 0; i < 20 && hints.objHint.IsOpen(); ++i) ASSERT_TRUE(game.Tap(hints.objHint.btnClose));
}

}  // namespace test
