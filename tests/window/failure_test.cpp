// What must fail a test: a view that names a node the tree lacks, and a picture that is not there.
#include <QQmlComponent>
#include <QQuickItem>

#include "engine/widgets.h"
#include "support/window_fixture.h"
#include "window/kit/kit_page.h"
#include "window/node_view.h"

namespace {

/// A scene that claims the kit page's view but lacks almost all of its nodes.
struct HalfKit : engine::Scene {
    HalfKit() : Scene("HalfKit") {}
    std::string View() const override { return "KitPage"; }
    engine::Label money_UI{this, "money_UI"};
};

class FailureTest : public test::WindowTest {
protected:
    bool Failed(const std::string& what) {
        bool found = false;
        for (const auto& failure : runtime->Failures()) found = found || failure.what.find(what) != std::string::npos;
        return found;
    }
};

TEST_F(FailureTest, ViewNamingAMissingNodeFails) {
    runtime->Scenes().Register("HalfKit", [] { return std::make_unique<HalfKit>(); });
    Open("HalfKit");
    EXPECT_TRUE(Failed("names a node that does not exist: KitPage.qml"));
    runtime->ClearFailures();
}

TEST_F(FailureTest, PanelViewNamingAMissingNodeFailsWhenItOpens) {
    window::RegisterKitPage();
    Open(window::KitPage::kName);
    auto& page = *static_cast<window::KitPage*>(runtime->Scenes().Current());
    // A panel shown with the dialog's view, but without the nodes that view names.
    engine::Panel stranger(&page, "stranger", false);
    stranger.SetModal(true);
    driver->Settle();
    QQmlComponent panel(window->View().engine());
    panel.setData("import QtQuick\nPanel { view: \"KitDialog\" }", window->viewUrl("Probe"));
    auto* item = qobject_cast<QQuickItem*>(panel.create());
    ASSERT_TRUE(item) << panel.errorString().toStdString();
    item->setParentItem(window->Stage());
    item->setProperty("ui", QVariant::fromValue<QObject*>(window::NodeView::Of(stranger)));
    stranger.SetActive(true);
    for (int i = 0; i < 3; ++i) window->Frame();
    EXPECT_TRUE(Failed("names a node that does not exist: KitDialog.qml"));
    runtime->ClearFailures();
    delete item;
}

TEST_F(FailureTest, MissingPictureFails) {
    window::RegisterKitPage();
    Open(window::KitPage::kName);
    ASSERT_FALSE(Failed("missing picture"));
    static_cast<window::KitPage*>(runtime->Scenes().Current())->portrait.SetSprite("kit/nobody");
    driver->Wait(0.1);
    EXPECT_TRUE(Failed("missing picture kit/nobody"));
    runtime->ClearFailures();
}

}  // namespace
