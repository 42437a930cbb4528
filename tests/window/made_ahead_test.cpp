// Work that a tap would wait for is done where no tap waits: a scene that comes in is made behind a frame
// drawn without it, and a kept panel's view is made ahead, hidden, in a frame after the last answer.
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
