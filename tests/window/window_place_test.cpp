// Where the player's window opens: at 9:16 within the screen, and again where the player left it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "support/window_fixture.h"
#include "window/kit/kit_page.h"
#include "window/window_place.h"

namespace {

// One screen. The available area is what panels leave of it, and it may start away from 0,0, as in
// the third case.
struct FirstCase {
    const char* what;
    QRect available;
    QRect expected;
};

TEST(WindowPlace, FirstOpensAt9By16WithinTheScreen) {
    // The place is centred across and lies 12 below the centre down. For 1920 by 1200: (1920 -
    // 540) / 2 = 690 and (1200 - 960) / 2 + 12 = 132. Where the design size is too high, as on
    // 740, 48 stay free: the height is 692, and 692 * 9 / 16 gives 389 in whole pixels.
    const FirstCase cases[] = {
        {"a tall screen has room for the design size", {0, 0, 1920, 1200}, {690, 132, 540, 960}},
        {"a laptop's 768 less its panel", {0, 0, 1366, 740}, {488, 36, 389, 692}},
        {"a screen 800 high with a panel on top", {0, 32, 1280, 768}, {437, 68, 405, 720}},
        {"a screen turned on its side is bound by its width", {0, 0, 400, 1400}, {0, 356, 399, 711}},
    };
    for (const auto& c : cases) {
        const QRect place = window::FirstPlace(c.available);
        EXPECT_EQ(place, c.expected) << c.what;
        EXPECT_TRUE(c.available.contains(place)) << c.what;
        // Whole pixels bend the ratio a little: 399 by 711 gives 8.979, which the tolerance
        // allows.
        EXPECT_NEAR(place.width() * 16.0 / place.height(), 9.0, 0.05) << c.what;
    }
}

struct OpeningCase {
    const char* what;
    std::optional<QRect> kept;
    QRect expected;
};

TEST(WindowPlace, OpensWhereLeftAsFarAsTheScreensAllow) {
    // Two screens side by side, the right one lower, each less a panel of 40 along its bottom.
    const QList<QRect> screens = {{0, 0, 1920, 1040}, {1920, 0, 1366, 728}};
    const QRect first = window::FirstPlace(screens[0]);
    // A place is pushed back onto its own screen: the second ends at 1920 + 1366 = 3286, so a
    // width of 400 moves from 3000 to 2886. One too tall is cut: from 24 down to 728 leaves 704.
    // One that touches neither screen falls back to the first opening.
    const OpeningCase cases[] = {
        {"nothing kept", std::nullopt, first},
        {"kept on the first screen", QRect(100, 50, 600, 800), {100, 50, 600, 800}},
        {"kept on the second screen", QRect(2000, 100, 400, 500), {2000, 100, 400, 500}},
        {"kept half off the right edge", QRect(3000, 100, 400, 500), {2886, 100, 400, 500}},
        {"kept taller than the second screen", QRect(2000, 0, 400, 1000), {2000, 24, 400, 704}},
        {"kept on a screen since unplugged", QRect(4000, 100, 400, 500), first},
    };
    for (const auto& c : cases) EXPECT_EQ(window::OpeningPlace(c.kept, screens, screens[0]), c.expected) << c.what;
}

TEST(WindowPlace, KeptTextIsReadBackOrRefused) {
    // The negative x must survive the round trip, as a window may stand partly off the left edge.
    const QRect place(-20, 35, 450, 1050);
    EXPECT_EQ(window::ParsePlace(window::PlaceText(place)), place);
    for (const char* text :
         {"", "1,2,3", "1,2,300,400,5", "a,b,c,d", "0,0,-300,400", "0,0,30,40", " 0,0,300,400", "0,0,9999999,400"})
        EXPECT_EQ(window::ParsePlace(text), std::nullopt) << '"' << text << '"';
}

class WindowPlaceTest : public test::WindowTest {
protected:
    WindowPlaceTest() { window::RegisterKitPage(); }

    /// The player's window on the kit page, as the game opens it.
    void OpenAsPlayer() {
        window::RegisterKitPage();
        runtime->Scenes().Load(window::KitPage::kName);
        runtime->Frame();
        window = std::make_unique<window::GameWindow>(*runtime, window::ContentDir());
        ASSERT_TRUE(window->Open());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window->View()));
        driver = std::make_unique<test::WindowDriver>(*window);
        driver->Settle();
    }

    /// Closes the window as the player would, and ends the game: the next start is a new runtime on
    /// the same preferences.
    void CloseAndRestart() {
        window->Quit();
        // The driver was built on the window and the window on the runtime, so they go in the
        // reverse order.
        driver.reset();
        window.reset();
        // Taken out before the runtime that holds them is destroyed, so that what the window kept
        // reaches the next start.
        auto prefs = std::move(runtime->GetPorts().prefs);
        runtime.reset();
        auto config = WindowConfig();
        config.ports.prefs = std::move(prefs);
        runtime = std::make_unique<engine::Runtime>(std::move(config));
    }
};

TEST_F(WindowPlaceTest, ComesBackWhereThePlayerLeftIt) {
    OpenAsPlayer();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window->View().geometry(), window::FirstPlace(available));

    const QRect left(available.x() + 30, available.y() + 40, 300, 400);
    window->View().setGeometry(left);
    // The window system may apply a new geometry later, so this polls instead of comparing once.
    QTRY_COMPARE(window->View().geometry(), left);
    CloseAndRestart();
    const auto kept = runtime->GetPorts().prefs->GetString(window::kWindowPlaceKey);
    EXPECT_EQ(kept, window::PlaceText(left));

    OpenAsPlayer();
    EXPECT_EQ(window->View().geometry(), left);
}

TEST_F(WindowPlaceTest, AWindowOfAFixedSizeKeepsNoPlace) {
    // Opened with a size given, unlike OpenAsPlayer, so quitting must leave no place for the next
    // start.
    Open(window::KitPage::kName, {600, 800});
    CloseAndRestart();
    EXPECT_FALSE(runtime->GetPorts().prefs->HasKey(window::kWindowPlaceKey));
}

}  // namespace
