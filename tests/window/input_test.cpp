// Real clicks on the kit page: who gets a tap is the tree's decision, and the window draws in its order.
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QQuickItem>
#include <QTest>
#include <QWheelEvent>

#include "support/window_fixture.h"
#include "window/items.h"
#include "window/kit/kit_page.h"
#include "window/node_view.h"

namespace {

// Sends taps, drags, wheel turns, keys and input method events to the kit page's window and checks
// which node answers. The fixture opens a page for each test and appends the actions it reports to
// one list in order, so tests clear that list after their setup taps and then compare it whole. A
// tap's result tells whether it got through to its node, and a refused tap must leave the list and
// the node's state as they were. Waits between steps let frames run, since items, lifted areas and
// scrolling follow the tree only as the window goes on.
class InputTest : public test::WindowTest {
protected:
    // The page is registered before it is opened by name. The hook belongs to the page object that
    // is current now, so a test that reloads the scene has to set it again.
    InputTest() {
        window::RegisterKitPage();
        Open(window::KitPage::kName);
        page().onAction = [this](const std::string& action) { actions.push_back(action); };
    }
    // Looks the scene up on each call, so it follows a reload. The cast is unchecked: call it only
    // while the kit page is current, and keep no reference across a load.
    window::KitPage& page() { return *static_cast<window::KitPage*>(runtime->Scenes().Current()); }
    /// The rows that the goods list draws; each must show a row that still exists.
    std::size_t GoodsRowsDrawn() {
        auto* list = window::ItemShowing(window->View().rootObject(), page().goods);
        auto* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
        // A list with no item on screen counts as 0 rows, which is why the row test first asserts
        // that at least three are drawn.
        if (!content) return 0;
        std::size_t drawn = 0;
        for (QQuickItem* row : content->childItems()) {
            // The content item can hold children that are not rows; only an item with a modelData
            // property counts, and indexOfProperty gives -1 for the others.
            if (!row->isVisible() || row->metaObject()->indexOfProperty("modelData") < 0) continue;
            auto* view = qobject_cast<window::NodeView*>(row->property("modelData").value<QObject*>());
            // A view can outlast its node, so both are checked. The expectation does not stop the
            // count.
            EXPECT_TRUE(view && view->Node()) << "a drawn row shows a row that is gone";
            ++drawn;
        }
        return drawn;
    }

    std::vector<std::string> actions;
};

TEST_F(InputTest, TapUnderAModalDialogDoesNotReachItsNode) {
    ASSERT_TRUE(driver->Tap(page().btnDialog));
    ASSERT_TRUE(page().dialog.IsShown());
    driver->Picture("kit-dialog");
    actions.clear();
    EXPECT_FALSE(driver->Tap(page().btnPlain)) << "the dimming takes the click";
    EXPECT_FALSE(driver->Tap(page().toggle));
    EXPECT_TRUE(actions.empty());
    // The toggle starts on, so a tap that slipped through the dimming would show here as off.
    EXPECT_TRUE(page().toggle.IsOn());

    EXPECT_TRUE(driver->Tap(page().dialog.btnOk));
    EXPECT_FALSE(page().dialog.IsShown());
    EXPECT_TRUE(driver->Tap(page().btnPlain));
    // The same button that was refused under the dialog answers once it is closed, and the two
    // refused taps have left no entry.
    EXPECT_EQ(actions, (std::vector<std::string>{"btnOk", "btnPlain"}));
}

TEST_F(InputTest, ADialogStaysWhereItStoodWhileItsWordsGrow) {
    ASSERT_TRUE(driver->Tap(page().btnDialog));
    // Lets the opening come to rest, so that its movement is not taken for movement caused by the
    // longer text.
    driver->Wait(0.3);
    auto* close = window::ItemShowing(window->View().rootObject(), page().dialog.btnClose);
    ASSERT_NE(close, nullptr);
    const QRectF before = window::WindowRect(close);
    // The words of a choice the player just made take three lines more.
    page().dialog.txBody.SetText(page().dialog.txBody.GetText() + "\n\n\n" + page().dialog.txBody.GetText());
    driver->Wait(0.1);
    EXPECT_EQ(window::WindowRect(close), before) << "the card moved under the pointer";
    EXPECT_TRUE(driver->Tap(page().dialog.btnClose));
}

TEST_F(InputTest, ClosedDialogHasNoItems) {
    // Checked before the first opening as well as after closing, because a dialog that was not
    // opened yet and one that was closed again reach this state by different ways.
    EXPECT_TRUE(window::ItemsShowing(window->View().rootObject(), page().dialog.btnOk).empty());
    ASSERT_TRUE(driver->Tap(page().btnDialog));
    EXPECT_FALSE(window::ItemsShowing(window->View().rootObject(), page().dialog.btnOk).empty());
    ASSERT_TRUE(driver->Tap(page().dialog.btnClose));
    EXPECT_TRUE(window::ItemsShowing(window->View().rootObject(), page().dialog.btnOk).empty());
}

TEST_F(InputTest, LiftedNodeTakesItsTapThroughTheDimming) {
    ASSERT_TRUE(driver->Tap(page().btnGuide));
    ASSERT_TRUE(page().guide.IsShown());
    driver->Settle();
    // The guide lifts one control, btnPlain. The other controls tapped below stay under the
    // dimming.
    EXPECT_EQ(window->LiftedRects().size(), 1);
    driver->Picture("kit-guide");
    actions.clear();
    EXPECT_FALSE(driver->Tap(page().btnCost));
    EXPECT_FALSE(driver->Tap(page().tabs[1]));
    EXPECT_TRUE(actions.empty());

    // One tap does two things: it reaches the lifted button and it ends the guide, after which
    // btnCost answers again.
    EXPECT_TRUE(driver->Tap(page().btnPlain));
    EXPECT_FALSE(page().guide.IsShown());
    EXPECT_TRUE(driver->Tap(page().btnCost));
    EXPECT_EQ(actions, (std::vector<std::string>{"btnPlain", "btnCost"}));
    EXPECT_EQ(window->LiftedRects().size(), 0);
}

// A popup that opens over a lifted control (a message the chain shows during a guide step) takes that
// control out of the guide's reach: a click finds the popup's dimming, and the guide's hole closes so
// that nothing inside it looks live. When the popup goes, the hole and the tap come back.
TEST_F(InputTest, ALiftedControlUnderAPopupIsNeitherOpenNorReached) {
    ASSERT_TRUE(driver->Tap(page().btnGuide));
    ASSERT_TRUE(page().guide.IsShown());
    page().dialog.SetActive(true);
    driver->Wait(0.3);
    driver->Picture("kit-guide-under-popup");
    EXPECT_TRUE(window->LiftedRects().empty()) << "the hole shows a covered control as live";
    actions.clear();
    EXPECT_FALSE(driver->Tap(page().btnPlain));
    // With the popup over the page and the guide over the popup, neither the lifted button nor the
    // popup's own button can be tapped.
    EXPECT_FALSE(driver->Tap(page().dialog.btnOk)) << "the popup lies under the guide";
    EXPECT_TRUE(actions.empty());
    EXPECT_TRUE(page().guide.IsShown());

    // Closed from code, since no tap gets to the popup's buttons while the guide is up.
    page().dialog.SetActive(false);
    driver->Wait(0.3);
    driver->Picture("kit-guide-after-popup");
    EXPECT_EQ(window->LiftedRects().size(), 1);
    EXPECT_TRUE(driver->Tap(page().btnPlain));
    EXPECT_FALSE(page().guide.IsShown());
    EXPECT_EQ(actions, (std::vector<std::string>{"btnPlain"}));
}

TEST_F(InputTest, RowThatRemovesItselfLeavesNoWarningAndNoStaleItem) {
    const std::size_t before = GoodsRowsDrawn();
    ASSERT_GE(before, 3u) << "the list shows at least three rows";
    // The reference turns false when its node is destroyed, where a plain pointer would dangle.
    // That makes the check after the tap possible.
    engine::Ref<engine::Node> first = &page().goods[0];
    ASSERT_TRUE(driver->Tap(page().goods[0].btnRemove));
    driver->Wait(0.1);
    EXPECT_FALSE(first);
    EXPECT_EQ(page().goods.Size(), 5u);
    // An upper bound, not an equality: a list need not draw rows that are scrolled out of sight.
    EXPECT_LE(GoodsRowsDrawn(), 5u);
    // The next row moved up under the same place; tapping it again removes that one.
    ASSERT_TRUE(driver->Tap(page().goods[0].btnRemove));
    driver->Wait(0.1);
    EXPECT_EQ(page().goods.Size(), 4u);
    EXPECT_LE(GoodsRowsDrawn(), 4u);
    EXPECT_EQ(page().txStatus.GetText(), "卖光了茶叶");
}

TEST_F(InputTest, SceneReloadedFromItsOwnButtonShowsTheNewTree) {
    // The load is asked for inside the click of a button that belongs to the scene being replaced,
    // so the tap has to finish although its own tree is going.
    page().btnPlain.onClick.Add([this] { runtime->Scenes().Load(window::KitPage::kName); });
    engine::Ref<engine::Node> before = &page();
    ASSERT_TRUE(driver->Tap(page().btnPlain));
    driver->Wait(0.1);
    EXPECT_FALSE(before);
    page().onAction = [this](const std::string& action) { actions.push_back(action); };
    actions.clear();
    EXPECT_TRUE(driver->Tap(page().btnCost));
    EXPECT_EQ(actions, (std::vector<std::string>{"btnCost"}));
}

TEST_F(InputTest, ControlsAnswerRealInput) {
    EXPECT_TRUE(driver->Tap(page().toggle));
    EXPECT_FALSE(page().toggle.IsOn());
    EXPECT_FALSE(driver->Tap(page().btnDisabled));
    EXPECT_TRUE(driver->Tap(page().tabs[3]));
    EXPECT_TRUE(page().tabs[3].Flag("selected"));
    // Choosing tab 3 must also clear tab 0; the tabs hold a single choice.
    EXPECT_FALSE(page().tabs[0].Flag("selected"));

    EXPECT_TRUE(driver->Drag(page().slider, 48));
    EXPECT_EQ(page().slider.Value(), 48);
    // The second drag goes back down, from 48 to 7, so both directions are covered.
    EXPECT_TRUE(driver->Drag(page().slider, 7));
    EXPECT_EQ(page().slider.Value(), 7);

    std::string ended;
    page().nameField.onEndEdit.Add([&](const std::string& text) { ended = text; });
    EXPECT_TRUE(driver->Type(page().nameField, "沈记茶行"));
    EXPECT_EQ(ended, "沈记茶行");
    EXPECT_FALSE(page().nameField.IsFocused());
}

TEST_F(InputTest, ListsDragAndTakeTheWheel) {
    QQuickItem* list = driver->Reach(page().goods);
    ASSERT_TRUE(list);
    const QPointF centre = window::WindowRect(list).center();
    ASSERT_EQ(list->property("contentY").toDouble(), 0);

    // An angle of -120 is one notch of a common wheel towards the user, which scrolls the content
    // down and raises contentY from 0.
    QWheelEvent wheel(centre, centre, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window->View(), &wheel);
    driver->Wait(0.4);
    const double wheeled = list->property("contentY").toDouble();
    EXPECT_GT(wheeled, 0);

    auto& view = window->View();
    QTest::mousePress(&view, Qt::LeftButton, {}, centre.toPoint());
    // Ten moves of 12 pixels, 16 ms apart, add up to the 120 at which the button is released.
    // Pulling the content down lowers contentY again.
    for (int step = 1; step <= 10; ++step) {
        QTest::qWait(16);
        QTest::mouseMove(&view, (centre + QPointF(0, step * 12)).toPoint());
    }
    QTest::mouseRelease(&view, Qt::LeftButton, {}, (centre + QPointF(0, 120)).toPoint());
    driver->Wait(0.4);
    EXPECT_LT(list->property("contentY").toDouble(), wheeled);
    EXPECT_TRUE(actions.empty() || actions.back() != "goods") << "a drag is no tap";
}

TEST_F(InputTest, PastedTextGoesToTheField) {
    std::string ended;
    page().nameField.onEndEdit.Add([&](const std::string& text) { ended = text; });
    QGuiApplication::clipboard()->setText("汇通号");
    QQuickItem* field = driver->Reach(page().nameField);
    ASSERT_TRUE(field);
    // The click gives the field the focus; the keys that follow are sent to the window, which
    // passes them to the focused item.
    driver->ClickAt(window::WindowRect(field).center());
    QTest::keyClick(&window->View(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&window->View(), Qt::Key_Return);
    EXPECT_EQ(ended, "汇通号");
}

TEST_F(InputTest, CapturePortSavesWhatTheWindowShows) {
    const auto file = dir.Path() / "shot.png";
    // Empty means the callback has not run, false that saving failed, true that it worked. The
    // callback writes to this local, so the test waits for it before it ends.
    std::optional<bool> saved;
    runtime->GetPorts().capture->Capture(file, [&](bool ok) { saved = ok; });
    EXPECT_FALSE(saved) << "the caller hears on a later frame";
    driver->Wait(0.05);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(*saved);
    // A file that is no readable picture would load as a null image with width 0.
    EXPECT_EQ(QImage(QString::fromStdString(file.string())).width(), 540);
}

TEST_F(InputTest, EnterThatTheInputMethodIsComposingWithDoesNotSubmit) {
    // A list rather than one string, so that a second submission would show as well.
    std::vector<std::string> ended;
    page().nameField.onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    QQuickItem* field = driver->Reach(page().nameField);
    ASSERT_TRUE(field);
    driver->ClickAt(window::WindowRect(field).center());
    ASSERT_TRUE(page().nameField.IsFocused());
    QObject* focus = QGuiApplication::focusObject();
    ASSERT_TRUE(focus);

    // Text being composed with no commit string: "shen" is shown in the field but is not yet part
    // of its text.
    QInputMethodEvent composing("shen", {});
    QCoreApplication::sendEvent(focus, &composing);
    QTest::keyClick(&window->View(), Qt::Key_Return);
    EXPECT_TRUE(ended.empty()) << "the Enter chose a candidate, it did not submit";
    EXPECT_TRUE(page().nameField.IsFocused());

    // An event with a commit string and no composing text ends the composition and inserts the
    // character, so the next Enter submits.
    QInputMethodEvent commit;
    commit.setCommitString("沈");
    QCoreApplication::sendEvent(focus, &commit);
    QTest::keyClick(&window->View(), Qt::Key_Return);
    EXPECT_EQ(ended, (std::vector<std::string>{"沈"}));
}

TEST_F(InputTest, LinkOfRichTextGoesToItsLabel) {
    QQuickItem* text = driver->Reach(page().txRich);
    ASSERT_TRUE(text);
    // Find where the link is drawn, then click there.
    QPointF found(-1, -1);
    // Probes a grid of 4 pixel steps. The inner break leaves only the row; the outer loop stops
    // because found.x() is no longer negative.
    for (double y = 2; y < text->height() && found.x() < 0; y += 4)
        for (double x = 2; x < text->width(); x += 4) {
            QString link;
            QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x), Q_ARG(qreal, y));
            if (link == "home") {
                // The first hit lies near the link's left edge, so the click goes 2 pixels further
                // in, turned into window coordinates.
                found = text->mapToScene(QPointF(x + 2, y));
                break;
            }
        }
    ASSERT_GE(found.x(), 0);
    driver->ClickAt(found);
    driver->Settle();
    EXPECT_EQ(actions, (std::vector<std::string>{"txRich"}));
    EXPECT_EQ(page().txStatus.GetText(), "链接 home");
}

TEST_F(InputTest, StillScreenDoesNotRedraw) {
    // Movement from opening the page has to end before frames are counted, or the zero below would
    // not hold.
    driver->Wait(0.3);
    int frames = 0;
    QObject::connect(&window->View(), &QQuickWindow::afterRendering, [&frames] { ++frames; });
    driver->Wait(0.5);
    EXPECT_EQ(frames, 0);
    // While coins fly, it does.
    ASSERT_TRUE(driver->Tap(page().btnCoins));
    driver->Wait(0.1);
    EXPECT_GT(frames, 3);
    driver->Picture("kit-coins");
    driver->Wait(1.0);
    // The amount is read after the coins have landed: 38万4540 is 38 times 10,000 plus 4,540, or
    // 384,540.
    EXPECT_EQ(page().money_UI.GetText(), "38万4540");
}

TEST_F(InputTest, MinimisedWindowPausesAndClosedWindowQuits) {
    int pauses = 0, quits = 0;
    // Counts only the change to paused, so hiding and showing the window once gives 1.
    runtime->onPause.Add([&](bool paused) { pauses += paused ? 1 : 0; });
    runtime->onQuit.Add([&] { ++quits; });
    window->View().hide();
    driver->Wait(0.05);
    EXPECT_TRUE(runtime->IsPaused());
    // Taken once the pause is in force; an equal count 0.1 seconds later shows that the runtime's
    // frames stand still.
    const auto frames = runtime->FrameCount();
    driver->Wait(0.1);
    EXPECT_EQ(runtime->FrameCount(), frames);
    window->View().show();
    driver->Wait(0.05);
    EXPECT_FALSE(runtime->IsPaused());
    EXPECT_EQ(pauses, 1);

    window->View().close();
    // Checked with no wait in between: closing the window must make the runtime quit within the
    // call.
    EXPECT_TRUE(runtime->IsQuitting());
    EXPECT_EQ(quits, 1);
}

}  // namespace
