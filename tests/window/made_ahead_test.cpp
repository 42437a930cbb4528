// Work that a tap would wait for is done where no tap waits: a scene that comes in is made behind a frame
// drawn without it, and a kept panel's view is made ahead, hidden, in a frame after the last answer.
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <algorithm>
#include <memory>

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

TEST_F(MadeAheadTest, ANewSceneIsMadeAfterAFrameDrawnWithoutIt) {
    engine::Ref<engine::Node> before = &page();
    runtime->Scenes().Load(window::KitPage::kName);
    window->Frame();
    // The old tree went with the switch; its view went with it, and the new one waits for a drawn frame.
    EXPECT_FALSE(before);
    EXPECT_EQ(window->Scene(), nullptr);
    // Until then the rules let nothing of it be tapped: a click would land on the overlay.
    EXPECT_FALSE(runtime->CanTap(page().btnCost));
    const auto reachable = engine::TapReachable(*runtime);
    EXPECT_EQ(std::ranges::find(reachable, &page().btnCost), reachable.end());
    driver->Wait(0.1);
    ASSERT_NE(window->Scene(), nullptr);
    EXPECT_NE(window::ItemShowing(window->View().rootObject(), page().btnCost), nullptr);
    EXPECT_TRUE(runtime->CanTap(page().btnCost));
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
