// A life started through the menu by taps, with helpers that close the message chain's popups and turn
// years as a player would.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "core/game/game_ctrl.h"
#include "core/game/life_tabs.h"
#include "core/hero/player.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "support/events_popups.h"
#include "support/game_fixture.h"

namespace test {

class LifeTest : public ::testing::Test {
public:
    explicit LifeTest(GameFixture::Options options = MakeOptions()) : game(std::move(options)) {}
    ~LifeTest() override { ExpectNoFailures(game); }

    static GameFixture::Options MakeOptions() {
        GameFixture::Options options;
        options.save = GameFixture::NamedPlayer();
        return options;
    }

    void SetUp() override {
        ASSERT_TRUE(game.WaitForMenu());
        ASSERT_TRUE(game.Tap(game.Menu()->btnStart));
        ASSERT_TRUE(game.WaitForLife());
        // The economy's lives count every coin: no random event of the year interferes.
        test::QuietYearlyEvents();
        // The loading overlay fades out before the life screen takes taps.
        ASSERT_TRUE(game.WaitUntil([this] {
            return CanTap(Hub().btnNextYear) || FindChainCloser(*game.Runtime().Scenes().Current()) != nullptr;
        }));
        Settle();
    }

    core::GameCtrl& Hub() { return *game.Game(); }
    core::NormalLifeTabs& Tabs() { return static_cast<core::NormalLifeTabs&>(*Hub().m_systemController); }
    core::Player& Hero() { return core::Player::Instance(); }
    core::GameDataController& Run() { return core::GameDataController::Instance(); }
    double Cash() { return Hero().money; }

    /// Taps a node that the player must be able to tap.
    void Tap(engine::Node& node) { ASSERT_TRUE(game.Tap(node)) << node.Path() << " could not be tapped"; }
    bool CanTap(engine::Node& node) { return game.Runtime().CanTap(node); }

    /// Closes the popups of the message chain until the life screen can be used again.
    void Settle() {
        for (int guard = 0; guard < 200; ++guard) {
            engine::Node* closer = FindChainCloser(*game.Runtime().Scenes().Current());
            if (!closer) return;
            ASSERT_TRUE(game.Tap(*closer)) << closer->Path();
            game.Wait(1.0);
        }
        FAIL() << "the message chain never ran empty";
    }

    /// One year turn by the next-year button, and its messages read.
    void NextYear() {
        Settle();
        Tap(Hub().btnNextYear);
        game.Wait(0.5);
        Settle();
    }

    /// Turns years until `done` holds, at most `years` of them.
    bool YearsUntil(const std::function<bool()>& done, int years) {
        for (int i = 0; i < years; ++i) {
            if (done()) return true;
            NextYear();
        }
        return done();
    }

    GameFixture game;

private:
    /// The close button of a shown chain popup, or null. The chain's popups close by these buttons; one
    /// that asks for a choice first (the first spouse of a life) gets its first option.
    engine::Node* FindChainCloser(engine::Node& node) {
        if (!node.IsShown()) return nullptr;
        if (node.IsModal()) {
            for (const char* name : {"btnClose", "btnCloseIntrduce", "btnOk", "btnHide", "objBtn_Close",
                                     "objBtn_GetAtOnce", "wait_btn", "bg_btn", "btn1"}) {
                if (engine::Node* button = node.Find(name); button && game.Runtime().CanTap(*button)) return button;
            }
        }
        for (engine::Node* child : node.Children())
            if (engine::Node* found = FindChainCloser(*child)) return found;
        return nullptr;
    }
};

}  // namespace test
