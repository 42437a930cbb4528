// What must fail a test: a view that names a node the tree lacks, and a picture that is not there.
#include "engine/widgets.h"
#include "support/window_fixture.h"
#include "window/kit/kit_page.h"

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
