// The kit page at the sizes a player's window may have: nothing warns, nothing clips, and every target
// is big enough and can be brought on screen.
#include <QFont>
#include <QQuickItem>

#include "support/window_fixture.h"
#include "window/items.h"
#include "window/kit/kit_page.h"

namespace {

// Opens the kit page at three window sizes and walks the items it draws, first the texts, then the
// shapes, then the tap targets. Things inside a scrolling area are held to looser rules on
// position, because scrolling can bring them into sight, and each target must prove that it can
// be. Scrolling comes after the text checks, so those see the page as it opened. At the end the
// page body is pictured screen by screen.
struct Size {
    int width;
    int height;
};

class KitPageTest : public test::WindowTest, public ::testing::WithParamInterface<Size> {
protected:
    KitPageTest() { window::RegisterKitPage(); }
    // Goes into the picture names, for example "kit-540x960", so that one size does not overwrite
    // another's pictures.
    std::string Name() const { return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height); }
};

bool InsideFlickable(const QQuickItem* item) {
    // Starts at the parent, so a Flickable is not inside itself. Subclasses such as ListView count
    // too.
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (up->inherits("QQuickFlickable")) return true;
    return false;
}

bool Layered(const QQuickItem* item) {
    // Starts at the item itself, since a layer on it or on any ancestor draws it through a
    // texture.
    for (; item; item = item->parentItem()) {
        const auto* layer = item->property("layer").value<QObject*>();
        if (layer && layer->property("enabled").toBool()) return true;
    }
    return false;
}

bool Shown(const QQuickItem* item) { return item->isVisible() && item->opacity() > 0 && item->width() > 0; }

TEST_P(KitPageTest, OpensWithNothingClippedAndEveryTargetReachable) {
    Open(window::KitPage::kName, {GetParam().width, GetParam().height});
    driver->Picture("kit-" + Name());
    QQuickItem* root = window->View().rootObject();
    const double windowWidth = window->View().width();

    int texts = 0;
    window::WalkItems(root, [&](QQuickItem* item) {
        if (!item->inherits("QQuickText") || !Shown(item) || item->property("text").toString().isEmpty()) return;
        ++texts;
        const QString text = item->property("text").toString();
        const auto font = item->property("font").value<QFont>();
        // 0 is the fixed size mode. In the others the text may shrink, so its minimum size is what
        // has to reach 16.
        const bool fits = item->property("fontSizeMode").toInt() != 0;
        EXPECT_GE(fits ? item->property("minimumPixelSize").toInt() : font.pixelSize(), 16)
            << text.toStdString() << " is drawn too small";
        EXPECT_FALSE(item->property("truncated").toBool()) << text.toStdString() << " is cut short";
        EXPECT_LE(item->property("contentWidth").toDouble(), item->width() + 1)
            << text.toStdString() << " runs out of its box";
        if (!InsideFlickable(item)) {
            const QRectF rect = window::WindowRect(item);
            EXPECT_GE(rect.left(), -0.5) << text.toStdString();
            EXPECT_LE(rect.right(), windowWidth + 0.5) << text.toStdString();
        }
    });
    // Keeps the checks above from passing on a page that drew next to nothing.
    EXPECT_GT(texts, 40);

    // The software renderer draws a bare Shape over the header of a scrolled page.
    window::WalkItems(root, [&](QQuickItem* item) {
        if (item->inherits("QQuickShape") && item->isVisible() && InsideFlickable(item)) {
            EXPECT_TRUE(Layered(item)) << "a Shape in a scrolling list is not drawn through a Vector";
        }
    });

    // Collected first and scrolled afterwards, so the item tree is not changed while it is being
    // walked.
    std::vector<QQuickItem*> targets;
    window::WalkItems(root, [&](QQuickItem* item) {
        if (item->property("kitTarget").toBool() && Shown(item)) targets.push_back(item);
    });
    EXPECT_GT(targets.size(), 20u);
    for (QQuickItem* target : targets) {
        // Sizes are in design pixels; the stage scales them to the window.
        const QString what = target->metaObject()->className() + QString(" ") + target->property("text").toString();
        EXPECT_GE(target->width(), 44) << what.toStdString();
        EXPECT_GE(target->height(), 44) << what.toStdString();
        EXPECT_TRUE(window::ScrollIntoView(target)) << what.toStdString() << " cannot be brought on screen";
    }

    // The rest of the page, a screen at a time, for people to look at.
    auto* body = root->findChild<QQuickItem*>("pageBody");
    ASSERT_TRUE(body);
    const double most = body->property("contentHeight").toDouble() - body->height();
    // Steps of 0.9 of the body's height let neighbouring pictures overlap. With a body of 800 and
    // content of 2000, most is 1200: part 1 stops at 720, part 2 at 1200 instead of 1440, and part
    // 3 fails the test, as 2160 is not below 1920. A page that fits gets no further picture.
    for (int part = 1; part * body->height() * 0.9 < most + body->height() * 0.9; ++part) {
        body->setProperty("contentY", std::min(most, part * body->height() * 0.9));
        driver->Picture("kit-" + Name() + "-" + std::to_string(part + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, KitPageTest, ::testing::Values(Size{540, 960}, Size{720, 960}, Size{540, 1260}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
