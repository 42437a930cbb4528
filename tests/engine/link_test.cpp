/*
 * Checks that a tapped link inside a label reaches the label's handler only while the label itself
 * could be tapped: the fixture collects the delivered targets while the test covers, uncovers and
 * disables the label.
 */
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "engine/widgets.h"
#include "support/engine_fixture.h"

namespace {

struct Page : engine::Scene {
    Page() : Scene("Page") {}
    engine::Label text{this, "text"};
    engine::Panel popup{this, "popup", false};
};

class LinkTest : public test::EngineTest {
protected:
    LinkTest() {
        runtime->Scenes().Register("Page", [] { return std::make_unique<Page>(); });
        runtime->Scenes().Load("Page");
        Frame();
        page().text.onLink.Add([this](const std::string& target) { targets.push_back(target); });
    }
    Page& page() { return *static_cast<Page*>(runtime->Scenes().Current()); }
    std::vector<std::string> targets;
};

TEST_F(LinkTest, LinkReachesItsLabelOnlyWhereATapWould) {
    EXPECT_TRUE(runtime->TapLink(page().text, "market"));
    page().popup.SetModal(true);
    page().popup.SetActive(true);
    EXPECT_FALSE(runtime->TapLink(page().text, "home")) << "under a modal panel";
    // Closed again first, so that the next refusal can come only from the label not being
    // interactable.
    page().popup.SetActive(false);
    page().text.SetInteractable(false);
    EXPECT_FALSE(runtime->TapLink(page().text, "home"));
    EXPECT_EQ(targets, (std::vector<std::string>{"market"}));
}

}  // namespace
