// The play script's driver for the real window: it finds the item that shows a node and clicks it with
// real mouse events, so whatever covers the node takes the click, as it would from a player.
#pragma once

#include <QPointF>
#include <QSize>
#include <filesystem>
#include <set>
#include <string>

#include "support/driver.h"

class QQuickItem;

namespace window {
class GameWindow;
}

namespace test {

/// The test program's one QGuiApplication (offscreen, software renderer, the game's type face and its
/// message handler), made on first use.
void EnsureApplication();

/// Where pictures of the window go: build/screens of the repository.
std::filesystem::path ScreensDir();

/// The views, by file name, that the pictures of this program have shown: each item a player could see
/// counts for the view it was made from and those that view is built on. A caller may take them away.
std::set<std::string>& ShownViews();

/// The views, by file name, whose page, dialog or list had more than it could show in some picture of
/// this program, so that the player must scroll it. A caller may take them away.
std::set<std::string>& ScrollingViews();

class WindowDriver final : public Driver {
public:
    explicit WindowDriver(window::GameWindow& window) : m_window(window) {}

    bool Tap(engine::Node& node) override;
    bool Drag(engine::Slider& slider, float value) override;
    bool Type(engine::InputField& field, const std::string& text) override;
    void Wait(double seconds) override;
    /// Saves a picture of the window and fails the test for each fault of its layout.
    void Picture(const std::string& name) override;

    /// The item that shows the node, scrolled into view; null (and a failure) if the node is shown but
    /// no item shows it.
    QQuickItem* Reach(engine::Node& node);
    /// A real click at a point of the window, in window pixels.
    void ClickAt(QPointF point);
    /// Lets the window run two frames and handle what they posted.
    void Settle();

private:
    window::GameWindow& m_window;
};

}  // namespace test
