// The screen tour: one player, on prepared saves, opens every panel of the game by taps at each of the
// three window shapes and leaves a picture of each, tour_<shape>_<panel>, under build/screens. Each
// picture also checks the layout; the program fails when a view never showed at some shape. A landscape
// window, which shows the shortest stage between margins, tours the menu, the life and its summary.
#pragma once

#include <QSize>
#include <chrono>
#include <functional>
#include <string>

#include "core/boot.h"
#include "core/game/game_ctrl.h"
#include "core/menu/main_ctrl.h"
#include "core/scenes/game_scene.h"
#include "foundation/save/local_self_json_data.h"
#include "support/life_script.h"
#include "support/window_fixture.h"

namespace tour {

struct Shape {
    const char* name;
    QSize size;
};

/// The shortest stage a window shows (3:4, 540 x 720 design pixels), a phone's (9:16) and the tallest
/// that the screens are laid out for (9:21, 540 x 1260).
inline constexpr Shape kShapes[] = {{"short", {600, 800}}, {"phone", {540, 960}}, {"long", {450, 1050}}};
/// A window wider than 3:4: the 3:4 stage between margins, at the window's full height.
inline constexpr Shape kLandscape = {"landscape", {1280, 720}};

/// Records which views the pictures of a test showed, by shape, for the check at the program's end.
void NoteShownViews(const std::string& shape);

/// A ranked player of the third tier past the tutorial, with talent points, diamonds, heirlooms open
/// and one worn, and two more to raise it with.
LocalSelfJsonData SeasonedPlayer();

class TourTest : public test::WindowTest, public ::testing::WithParamInterface<Shape> {
protected:
    void TearDown() override { NoteShownViews(GetParam().name); }

    /// Boots the game on this save on the given day of March 2027 (the 1st is a Monday) and opens the
    /// window on its first scene, past the consent and the real-name check.
    void Launch(const LocalSelfJsonData& save, int dayOfMarch = 6);
    /// Boots the game for a player who has never played, consent and real-name check to come, with the
    /// platform's stand-ins on real sockets, and opens the window.
    void LaunchNewPlayer();
    /// Launches on this save and waits for the menu, its messages read.
    void Boot(const LocalSelfJsonData& save, int dayOfMarch = 6);
    /// A life started from the menu, past its introduction (pictured when asked), its messages still up.
    void EnterLife(bool lookAtIntroduction = false);
    /// A life started from the menu, its introduction and first messages closed.
    void StartLife();

    /// The node shows, drawn by an item of its view, and its picture is left for a look.
    void Look(const std::string& panel, engine::Node& node);
    /// A picture of the whole screen, whatever is open.
    void Shot(const std::string& panel);
    void Tap(engine::Node& node);
    /// Closes what is open over the scene, top first, by the buttons a player closes panels with.
    void CloseAll();
    bool WaitFor(const std::function<bool()>& done, double seconds = 20);
    /// Closes the life's messages as a player reading them would.
    void ReadMessages() { test::ReadMessages(*driver); }

    core::MainCtrl& Menu() { return *core::MainCtrl::instance; }

    /// Whether the game may ask a time service, which answers with the clock's time; without one the
    /// calendar waits for the day.
    bool timeAnswers = false;
    core::GameCtrl& Hub() { return *core::GameCtrl::instance; }
    core::GameScene& Life() { return test::LifeScene(); }
};

}  // namespace tour
