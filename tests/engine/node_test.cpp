/*
 * Drives a small scene through the runtime and checks which nodes can be tapped and when the
 * effects of a handler show. A test starts from a freshly loaded Screen, changes activity, layers,
 * modality or lifting on its nodes, then asks CanTap or sends a Tap. What draws on top decides
 * many answers, so the order in which the scene declares its members matters. Rows cleared and
 * scenes loaded inside a handler wait for the end of the frame, hence the checks on both sides of
 * Frame().
 */
#include "engine/node.h"

#include <gtest/gtest.h>

#include "engine/scene.h"
#include "engine/tap_reach.h"
#include "engine/widgets.h"
#include "support/engine_fixture.h"

namespace {

using engine::Button;
using engine::Node;
using engine::Panel;

// The list passes itself as the parent, and Add's arguments become index and onTap. The click
// handler holds its own copy of onTap, since the constructor's parameter is gone by the time a tap
// comes.
struct Row : Node {
    Row(Node* list, int index, std::function<void(Row&)> onTap) : Node(list, ""), index(index) {
        btn.onClick.Add([this, onTap] { onTap(*this); });
    }
    int index;
    Button btn{this, "btn"};
};

// Later siblings draw above earlier ones, so under lies below popup and lifted above it. Moving a
// member would change what the modal tests expect. The false given to a panel makes it start
// inactive.
struct Screen : engine::Scene {
    Screen() : Scene("Screen") {}
    engine::List<Row> rows{this, "rows"};
    Button under{this, "under"};
    Panel popup{this, "popup", false};
    Button popupOk{&popup, "ok"};
    Panel dimming{this, "dimming", false};
    Button lifted{this, "lifted"};
    // A panel whose modal children were made before its own controls, as members often are.
    struct Sheet : Panel {
        using Panel::Panel;
        Panel ask{this, "ask", false};
        Button askOk{&ask, "ok"};
        Panel tip{this, "tip", false};
        Button tipOk{&tip, "ok"};
        Button close{this, "close"};
    } sheet{this, "sheet"};
};

class NodeTest : public test::EngineTest {
protected:
    NodeTest() {
        runtime->Scenes().Register("Screen", [] { return std::make_unique<Screen>(); });
        runtime->Scenes().Load("Screen");
        // A scene switch waits for the end of a frame, so one must pass before screen() can cast
        // the current scene.
        Frame();
    }
    // Looks the scene up on each call, so after a reload it gives the new one; a reference kept
    // from before would dangle.
    Screen& screen() { return *static_cast<Screen*>(runtime->Scenes().Current()); }
};

TEST_F(NodeTest, ShownFollowsEveryAncestor) {
    EXPECT_TRUE(screen().under.IsShown());
    EXPECT_FALSE(screen().popupOk.IsShown());
    screen().popup.SetActive(true);
    EXPECT_TRUE(screen().popupOk.IsShown());
    screen().SetActive(false);
    EXPECT_FALSE(screen().popupOk.IsShown());
    EXPECT_TRUE(screen().popupOk.IsActiveSelf());
}

TEST_F(NodeTest, RowRebuildingItsOwnListInItsHandlerIsSafe) {
    int taps = 0;
    // A named std::function, because the new rows must be given the same handler that is running.
    // Clearing the list removes the very row whose button is being tapped, so that row and its
    // closure must outlive the call.
    std::function<void(Row&)> rebuild = [&](Row& row) {
        ++taps;
        EXPECT_EQ(row.index, 1);
        screen().rows.Clear();
        // The row is still whole until the frame ends.
        EXPECT_EQ(row.index, 1);
        for (int i = 0; i < 3; ++i) screen().rows.Add(i, rebuild);
    };
    for (int i = 0; i < 3; ++i) screen().rows.Add(i, rebuild);
    engine::Ref<Row> old = &screen().rows[1];
    EXPECT_TRUE(runtime->Tap(screen().rows[1].btn));
    EXPECT_TRUE(old);                         // destruction waits for the frame's end
    EXPECT_FALSE(runtime->CanTap(old->btn));  // but it is hidden at once
    Frame();
    EXPECT_FALSE(old);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(screen().rows.Size(), 3u);
}

TEST_F(NodeTest, SceneLoadedFromItsOwnButtonSwitchesAtFrameEnd) {
    engine::Ref<Node> before = &screen();
    screen().under.onClick.Add([this] { runtime->Scenes().Load("Screen"); });
    EXPECT_TRUE(runtime->Tap(screen().under));
    EXPECT_TRUE(before);
    Frame();
    EXPECT_FALSE(before);
    EXPECT_TRUE(screen().under.IsShown());
}

TEST_F(NodeTest, ModalPanelTakesTapsOnWhatItCovers) {
    screen().popup.SetModal(true);
    screen().popup.SetActive(true);
    EXPECT_FALSE(runtime->CanTap(screen().under)) << "drawn before the popup, so under it";
    EXPECT_TRUE(runtime->CanTap(screen().popupOk));
    EXPECT_TRUE(runtime->CanTap(screen().lifted)) << "a later sibling draws above the popup";
    screen().popup.SetActive(false);
    EXPECT_TRUE(runtime->CanTap(screen().under));
}

TEST_F(NodeTest, ModalCoversTheRestOfItsPanelWhateverTheOrder) {
    auto& sheet = screen().sheet;
    sheet.ask.SetModal(true);
    sheet.tip.SetModal(true);
    sheet.ask.SetActive(true);
    EXPECT_FALSE(runtime->CanTap(sheet.close)) << "made after the modal, yet drawn under it";
    EXPECT_TRUE(runtime->CanTap(sheet.askOk));
    sheet.tip.SetActive(true);
    EXPECT_TRUE(runtime->CanTap(sheet.tipOk)) << "the later modal draws over the earlier one";
    EXPECT_FALSE(runtime->CanTap(sheet.askOk));
    EXPECT_FALSE(runtime->CanTap(sheet.close));
    sheet.tip.SetActive(false);
    sheet.ask.SetActive(false);
    EXPECT_TRUE(runtime->CanTap(sheet.close));
}

TEST_F(NodeTest, LiftedNodeAnswersAboveTheDimming) {
    screen().dimming.SetLayer(engine::layer::kGuide);
    screen().dimming.SetModal(true);
    screen().dimming.SetActive(true);
    // This popup is not modal, so the dimming alone stops popupOk until it is lifted.
    screen().popup.SetActive(true);
    EXPECT_FALSE(runtime->CanTap(screen().popupOk));
    screen().popupOk.SetLifted(true);
    EXPECT_TRUE(runtime->CanTap(screen().popupOk));
    EXPECT_FALSE(runtime->CanTap(screen().under));
}

// A lifted control shows through the guide's dimming, but a popup that is not lifted draws over it, as
// does a lifted one: the player must close the popup first.
TEST_F(NodeTest, LiftedNodeStaysUnderAPopupOverIt) {
    screen().dimming.SetLayer(engine::layer::kGuide);
    screen().dimming.SetModal(true);
    screen().dimming.SetActive(true);
    screen().popup.SetLayer(engine::layer::kPopup);
    screen().popup.SetModal(true);
    screen().popup.SetActive(true);
    screen().under.SetLifted(true);
    EXPECT_FALSE(runtime->CanTap(screen().under)) << "the popup draws over it";
    EXPECT_FALSE(runtime->CanTap(screen().popupOk)) << "the popup itself lies under the dimming";
    screen().popup.SetLifted(true);
    EXPECT_TRUE(runtime->CanTap(screen().popupOk));
    EXPECT_FALSE(runtime->CanTap(screen().under)) << "a lifted popup still draws over it";
    screen().popup.SetActive(false);
    EXPECT_TRUE(runtime->CanTap(screen().under));
    EXPECT_FALSE(runtime->CanTap(screen().lifted)) << "not lifted, so under the dimming";
}

// The whole screen judged in one walk must agree with asking node by node, through modals, the guide's
// dimming, lifted nodes, a disabled ancestor and a pause.
TEST_F(NodeTest, WholeScreenIsJudgedAsNodeByNode) {
    // Compares the two answers and returns how many nodes can be tapped. Vectors are compared
    // element by element, so TapReachable must also list the nodes in the order ask visits them: a
    // parent before its children, siblings in the order of Children().
    const auto agree = [&](const char* what) {
        std::vector<const Node*> byNode;
        std::vector<const Node*> walk;
        for (Node* node : engine::TapReachable(*runtime)) walk.push_back(node);
        const std::function<void(const Node&)> ask = [&](const Node& node) {
            if (runtime->CanTap(node)) byNode.push_back(&node);
            for (const Node* child : node.Children()) ask(*child);
        };
        for (const Node* root : runtime->Roots()) ask(*root);
        EXPECT_EQ(walk, byNode) << what;
        return walk.size();
    };
    const std::size_t all = agree("nothing over the screen");
    screen().popup.SetModal(true);
    screen().popup.SetActive(true);
    // Agreement alone would also hold if both ways ignored the modal, so the count must drop as
    // well.
    EXPECT_LT(agree("a modal popup"), all);
    screen().dimming.SetLayer(engine::layer::kGuide);
    screen().dimming.SetModal(true);
    screen().dimming.SetActive(true);
    screen().popupOk.SetLifted(true);
    agree("the dimming, with the popup's button lifted above it");
    screen().under.SetLifted(true);
    agree("a lifted control under the popup");
    screen().popup.SetInteractable(false);
    agree("a disabled popup");
    runtime->Pause();
    EXPECT_EQ(agree("paused"), 0u);
}

TEST_F(NodeTest, ActionsReplacedWhileFiringTakeEffectNextTap) {
    std::vector<int> calls;
    auto& button = screen().under;
    button.onClick.Add([&] {
        calls.push_back(1);
        // Replaces the list being fired, including the handler now running. The first tap records
        // 1, skips 3 and does not start the new handler; the second tap finds only the new one and
        // records 2.
        button.onClick.Set([&] { calls.push_back(2); });
    });
    button.onClick.Add([&] { calls.push_back(3); });  // removed by the first, so skipped
    runtime->Tap(button);
    runtime->Tap(button);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(NodeTest, FailingHandlerIsReportedAndTheGameGoesOn) {
    screen().under.onClick.Add([] { throw std::runtime_error("boom"); });
    EXPECT_TRUE(runtime->Tap(screen().under));
    ASSERT_EQ(runtime->Failures().size(), 1u);
    EXPECT_NE(runtime->Failures()[0].what.find("boom"), std::string::npos);
    runtime->ClearFailures();
    Frame();
}

TEST_F(NodeTest, InputFieldEndsItsEditBeforeTheTapThatTookTheFocus) {
    engine::InputField field(&screen(), "amount");
    field.SetContent(engine::InputField::Content::IntegerNumber);
    std::vector<std::string> order;
    field.onEndEdit.Add([&](const std::string& text) { order.push_back("end " + text); });
    screen().under.onClick.Add([&] { order.push_back("tap"); });
    // Integer content drops the letter, so 12a3 becomes 123. The tap on the other button must then
    // close the edit before its own handler runs, so that such a handler works with the finished
    // value.
    runtime->Type(field, "12a3", false);
    EXPECT_EQ(field.Text(), "123");
    runtime->Tap(screen().under);
    EXPECT_EQ(order, (std::vector<std::string>{"end 123", "tap"}));
}

TEST_F(NodeTest, SliderClampsAndFiresFromCode) {
    engine::Slider slider(&screen(), "count");
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    std::vector<float> seen;
    slider.onValueChanged.Add([&](float v) { seen.push_back(v); });
    // Rounded to 4; then 99 is clamped to 10, and the last call asks for the 10 already held.
    // Three calls thus run the handler twice.
    slider.SetValue(3.6f);
    slider.SetValue(99);
    slider.SetValue(10);  // unchanged: no call
    EXPECT_EQ(seen, (std::vector<float>{4, 10}));
}

}  // namespace
