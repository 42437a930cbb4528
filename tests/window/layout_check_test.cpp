// The layout check: what no scrolling brings into sight is a fault, what a list or a carousel scrolls in
// is not, and in a wide window the margins beside the stage are off the stage.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <memory>

#include "support/window_driver.h"
#include "window/layout_check.h"

namespace {

// Runs the layout check over small QML snippets, each placed on a stage in the middle of a wide
// window. A case pairs its snippet with a piece of the fault it must give, or with an empty string
// when no fault may be found. The faults of a case are joined into one text, which is then either
// compared with nothing or searched for that piece.
struct Case {
    const char* what;
    const char* items;
    const char* fault;  // empty when the layout is whole
};

/// A landscape window's root with the 540 x 720 stage between margins, holding the case's items.
std::unique_ptr<QQuickItem> Make(QQmlEngine& engine, const char* items) {
    // The stage is centred: (1280 - 540) / 2 = 370 on either side. A text at x -200 on the stage
    // therefore stands at 170 in the window, inside the window but in its margin.
    const QString text = QStringLiteral(
                             "import QtQuick\n"
                             "Item { width: 1280; height: 720\n"
                             "  Item { objectName: \"stage\"; x: 370; width: 540; height: 720\n%1\n  }\n}\n")
                             .arg(QString::fromUtf8(items));
    QQmlComponent component(&engine);
    component.setData(text.toUtf8(), QUrl());
    // create() hands the object to the caller, here to the returned pointer. A QML error gives
    // null.
    auto* item = qobject_cast<QQuickItem*>(component.create());
    // A fatal assertion cannot be used in a function that returns a value, so the caller asserts
    // on the pointer.
    EXPECT_NE(item, nullptr) << component.errorString().toStdString();
    return std::unique_ptr<QQuickItem>(item);
}

std::string Joined(const std::vector<std::string>& faults) {
    std::string all;
    // No faults give an empty string, which the whole layouts are compared with. The line break
    // keeps two messages from running together.
    for (const auto& fault : faults) all += fault + "\n";
    return all;
}

TEST(LayoutCheck, FaultsWhatNoScrollingBringsIntoSight) {
    // Fonts and items need the application object, so it comes before the engine.
    test::EnsureApplication();
    // The numbers decide each case. A control at 700 with height 44 ends at 744, below the stage's
    // 720. A text at 850 is within a content height of 900, but one at 600 is past 400. At 21
    // pixels a width of 168 holds eight full-width characters, so a sentence of 26 leaves two, 乎。,
    // on its last line.
    const Case cases[] = {
        {"a text on the stage", "Text { x: 10; y: 10; text: \"银两\" }", ""},
        {"a text in the margin beside the stage", "Text { x: -200; y: 10; text: \"银两\" }",
         "text \"银两\" is off the stage"},
        {"a control below the stage", "Item { property bool kitTarget: true; y: 700; width: 60; height: 44 }",
         "is off the stage"},
        {"a text cut by a box that clips",
         "Item { width: 100; height: 20; clip: true; Text { y: 10; text: \"银两\"; font.pixelSize: 20 } }",
         "text \"银两\" is cut by its box"},
        {"a text far down a page that scrolls",
         "Flickable { width: 540; height: 300; contentHeight: 900; clip: true\n"
         "  Text { y: 850; text: \"银两\" } }",
         ""},
        {"a text past the end of what a page scrolls",
         "Flickable { width: 540; height: 300; contentHeight: 400; clip: true\n"
         "  Text { y: 600; text: \"银两\" } }",
         "text \"银两\" lies past the end of its list"},
        {"a page that scrolls, itself below the stage",
         "Flickable { y: 600; width: 540; height: 300; contentHeight: 300; clip: true\n"
         "  Text { y: 200; text: \"银两\" } }",
         "text \"银两\" is off the stage"},
        {"a card a carousel cuts off at its edge",
         "Item { width: 300; height: 100; clip: true; property bool kitScrolls: true\n"
         "  Text { x: 280; text: \"银两\" } }",
         ""},
        {"a wrapped text that leaves a character alone on its last line",
         "Text { width: 168; wrapMode: Text.Wrap; font.pixelSize: 21\n"
         "  text: \"膝下无儿无女，好在身边有人相伴，粗茶淡饭也过得热乎。\" }",
         "leaves 乎。 alone"},
        {"a wrapped text that breaks its question inside a word",
         "Text { width: 252; wrapMode: Text.Wrap; font.pixelSize: 21; text: \"竹篱茅舍要价10万两，买下来吗？\" }",
         "splits 买下来吗？"},
        {"a wrapped text that the window breaks elsewhere than its rules, in as many lines",
         "Text { width: 180; wrapMode: Text.Wrap; font.pixelSize: 21; text: \"一二三四五六七八九十\"\n"
         "  property var bookDrawn: []\n"
         "  onLineLaidOut: line => { if (Math.abs(line.width - 180) >= 0.5) return;\n"
         "    if (line.number === 0) { line.width = 150; bookDrawn = []; }\n"
         "    bookDrawn.push(line.implicitWidth); } }",
         "breaks its line 1 elsewhere than its rules, which end it after \"三四五六七八\""},
        {"a wrapped text taller than its box",
         "Text { width: 60; height: 24; wrapMode: Text.Wrap; text: \"一二三四五六七八九十\" }", "wraps below its box"},
    };
    // Declared outside the loop, so each case's items are destroyed before the engine they were
    // made in.
    QQmlEngine engine;
    for (const auto& c : cases) {
        const auto root = Make(engine, c.items);
        ASSERT_TRUE(root) << c.what;
        const std::string faults = Joined(window::LayoutFaults(root.get()));
        // A whole layout must give no fault of any kind. A faulty one only has to contain the
        // expected piece, and further faults do not fail it.
        if (*c.fault == 0)
            EXPECT_EQ(faults, "") << c.what;
        else
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ": " << faults;
    }
}

}  // namespace
