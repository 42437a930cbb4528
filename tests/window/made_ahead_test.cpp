// Work that a tap would wait for is done where no tap waits: a scene change is answered by a frame that
// shows it starting, and the old scene goes and the new one is made in later frames behind it; a kept
// panel's view is made ahead, hidden, in a frame after the last answer.
#include <QQmlComponent>
#include <QQuickItem>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/tap_reach.h"
#include "engine/widgets.h"
#include "support/window_fixture.h"
#include "window/items.h"
#include "window/kit/kit_page.h"
#include "window/node_view.h"

namespace {

class MadeAheadTest : public test::WindowTest {
protected:
    MadeAheadTest() {
        window::RegisterKitPage();
        Open(window::KitPage::kName);
    }
    window::KitPage& page() { return *static_cast<window::KitPage*>(runtime->Scenes().Current()); }

    /// A kept panel of the dialog's view on the stage, showing `node`.
    std::unique_ptr<QQuickItem> KeptPanel(engine::Node& node) {
        QQmlComponent panel(window->View().engine());
        panel.setData("import QtQuick\nPanel { view: \"KitDialog\"; keep: true }", window->viewUrl("Probe"));
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(panel.create()));
        EXPECT_TRUE(item) << panel.errorString().toStdString();
        if (!item) return item;
        item->setParentItem(window->Stage());
        item->setProperty("ui", QVariant::fromValue<QObject*>(window::NodeView::Of(node)));
        return item;
    }
    static QQuickItem* Made(QQuickItem& panel) { return panel.property("item").value<QQuickItem*>(); }
};

TEST_F(MadeAheadTest, ASceneChangeIsAnsweredFirstAndDoneInLaterFramesBehindADrawnOne) {
    // What the window and the rules did, in order, with the runtime's frame at the time.
    struct Step {
        std::string_view what;
        std::int64_t frame;
    };
    std::vector<Step> steps;
    engine::Ref<engine::Node> before = &page();
    engine::Ref<engine::Node> after;
    auto note = [&](std::string_view what) { steps.push_back({what, runtime->FrameCount()}); };
    // What is watched goes with this test's body; the window outlives it.
    const QObject watching;
    QObject::connect(&window->View(), &QQuickWindow::frameSwapped, &watching, [&] { note("drawn"); });
    QObject::connect(window.get(), &window::GameWindow::sceneChanged, &watching, [&] {
        if (!window->Scene()) return note(before ? "view dropped, old nodes up" : "view dropped after the switch");
        // Nothing of a view that was never drawn may be tapped.
        note(runtime->CanTap(page().btnCost) ? "view made, tappable" : "view made");
    });
    runtime->Scenes().onLoaded.Add(
        [&](engine::Scene& scene) {
            after = &scene;
            note("switched");
        },
        &watching);

    // A switch asked for in a tap is done at the end of the next frame of the rules, if nothing holds it.
    runtime->Scenes().Load(window::KitPage::kName);
    window->Frame();
    window->Frame();
    // The frames that answer it leave the old scene and its view up: the frame drawn next shows the
    // switch starting (in the game, the loading overlay), not the work it takes.
    EXPECT_TRUE(before);
    EXPECT_NE(window->Scene(), nullptr);
    EXPECT_TRUE(steps.empty());

    const bool switched = WaitFor([&] { return after && runtime->CanTap(page().btnCost); }, 2);
    runtime->Scenes().onLoaded.RemoveAll(&watching);
    ASSERT_TRUE(switched);
    std::vector<std::string_view> order;
    for (const auto& step : steps)
        if (order.empty() || order.back() != step.what) order.push_back(step.what);
    // The old view goes just before its nodes, once the frame that answered the switch was drawn.
    const std::vector<std::string_view> expected{
        "drawn", "view dropped, old nodes up", "switched", "drawn", "view made", "drawn"};
    ASSERT_GE(order.size(), expected.size());
    EXPECT_EQ(std::vector(order.begin(), order.begin() + expected.size()), expected);
    EXPECT_FALSE(before);
    EXPECT_NE(window::ItemShowing(window->View().rootObject(), page().btnCost), nullptr);
    const auto reachable = engine::TapReachable(*runtime);
    EXPECT_NE(std::ranges::find(reachable, &page().btnCost), reachable.end());
}

TEST_F(MadeAheadTest, ASceneChangeGoesAheadInAWindowThatDrawsNothing) {
    engine::Ref<engine::Node> before = &page();
    runtime->Scenes().Load(window::KitPage::kName);
    // Frames with no event loop between them: nothing is drawn.
    for (int frame = 0; frame < 12 && before; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        window->Frame();
    }
    EXPECT_FALSE(before);
}

TEST_F(MadeAheadTest, AKeptPanelIsMadeAheadHiddenAndOneMissingItsNodesWaitsForItsOpen) {
    auto kept = KeptPanel(page().dialog);
    // A panel that lacks the nodes its view names, until it opens.
    engine::Panel stranger(&page(), "stranger", false);
    stranger.SetModal(true);
    auto early = KeptPanel(stranger);
    ASSERT_TRUE(kept && early);
    driver->Wait(0.2);

    ASSERT_NE(Made(*kept), nullptr);
    EXPECT_FALSE(kept->isVisible());
    EXPECT_FALSE(page().dialog.IsShown());
    EXPECT_EQ(Made(*early), nullptr);
    EXPECT_TRUE(runtime->Failures().empty());

    QQuickItem* ahead = Made(*kept);
    page().dialog.SetActive(true);
    driver->Wait(0.2);
    EXPECT_EQ(Made(*kept), ahead);
    EXPECT_TRUE(kept->isVisible());
    EXPECT_TRUE(driver->Tap(page().dialog.btnOk));
    EXPECT_FALSE(page().dialog.IsShown());
}

}  // namespace
