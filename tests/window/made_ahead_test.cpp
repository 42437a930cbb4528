// Work that a tap would wait for is done where no tap waits: a scene change is answered by a frame that
// shows it starting, and the old scene goes and the new one is made in later frames behind it; a kept
// panel's view is made ahead, hidden, in a frame after the last answer; a panel makes its view for the
// state the rules leave after an input, and a list keeps the items of the rows that stay.
#include <QPointer>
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

    /// An item of this QML on the stage, with `ui` the node's view.
    std::unique_ptr<QQuickItem> Probe(const QByteArray& qml, engine::Node& node) {
        QQmlComponent component(window->View().engine());
        component.setData("import QtQuick\n" + qml, window->viewUrl("Probe"));
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_TRUE(item) << component.errorString().toStdString();
        if (!item) return item;
        item->setParentItem(window->Stage());
        item->setProperty("ui", QVariant::fromValue<QObject*>(window::NodeView::Of(node)));
        return item;
    }
    /// A kept panel of the dialog's view on the stage, showing `node`.
    std::unique_ptr<QQuickItem> KeptPanel(engine::Node& node) {
        return Probe("Panel { view: \"KitDialog\"; keep: true }", node);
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

    // A load started in a tap, as the game's start of a life does, is ready to switch in its third frame;
    // these frames run with no event loop between them, so none of them is drawn.
    runtime->Scenes().LoadAsync(window::KitPage::kName);
    for (int frame = 0; frame < 4; ++frame) window->Frame();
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
    runtime->Scenes().LoadAsync(window::KitPage::kName);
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

TEST_F(MadeAheadTest, APanelMakesItsViewForTheStateTheRulesLeaveAfterAnInput) {
    // Counts the views the panel makes, whether they stay or not.
    auto panel = Probe("Panel { view: \"KitDialog\"; property int made: 0; onLoaded: made++ }", page().dialog);
    ASSERT_TRUE(panel);
    bool reopen = false;
    page().btnPlain.onClick.Add([&] {
        page().dialog.SetActive(true);
        page().dialog.txBody.SetText("先开");
        if (!reopen) page().dialog.SetActive(false);
        page().dialog.txBody.SetText("后关");
    });
    // Shown and hidden again within one tap: nothing reaches the screen, and no view is made for it.
    ASSERT_TRUE(driver->Tap(page().btnPlain));
    EXPECT_EQ(panel->property("made").toInt(), 0);
    EXPECT_EQ(Made(*panel), nullptr);
    // Shown by the tap: its view is up when the tap returns, made once, with what the rules left.
    reopen = true;
    ASSERT_TRUE(driver->Tap(page().btnPlain));
    EXPECT_EQ(panel->property("made").toInt(), 1);
    ASSERT_NE(Made(*panel), nullptr);
    EXPECT_TRUE(driver->Tap(page().dialog.btnOk));
    EXPECT_EQ(Made(*panel), nullptr);
}

TEST_F(MadeAheadTest, ARowThatComesLeavesTheItemsOfTheOthersStanding) {
    auto list = Probe(
        "Column { property var ui: null\n"
        "Repeater { id: rows; model: parent.ui?.rowsModel() ?? []; Item { required property var modelData } }\n"
        "function row(i) { return rows.itemAt(i) }\n"
        "function count() { return rows.count } }",
        page().cells);
    ASSERT_TRUE(list);
    const auto row = [&](int index) {
        QVariant item;
        QMetaObject::invokeMethod(list.get(), "row", Q_RETURN_ARG(QVariant, item), Q_ARG(QVariant, index));
        return qvariant_cast<QQuickItem*>(item);
    };
    const auto count = [&] {
        QVariant rows;
        QMetaObject::invokeMethod(list.get(), "count", Q_RETURN_ARG(QVariant, rows));
        return rows.toInt();
    };
    const int before = count();
    ASSERT_GT(before, 1);
    const QPointer<QQuickItem> first = row(0);
    const QPointer<QQuickItem> last = row(before - 1);
    page().cells.Add("kit/rice", "稻米", true);
    driver->Wait(0.1);
    EXPECT_EQ(count(), before + 1);
    EXPECT_TRUE(first && first == row(0));
    EXPECT_TRUE(last && last == row(before - 1));
    EXPECT_EQ(row(before)->property("modelData").value<QObject*>(),
              window::NodeView::Find(page().cells[page().cells.Size() - 1]));
}
