#include "window/layout_check.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "engine/node.h"
#include "window/items.h"
#include "window/node_view.h"

namespace window {
namespace {

// Subpixel slack: a box laid out at a fractional size may round either way.
constexpr double kSlack = 1.0;
// Below this an item is fading in or out, not something a player reads.
constexpr double kSeenOpacity = 0.5;

bool InsideFlickable(const QQuickItem* item) {
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (up->inherits("QQuickFlickable")) return true;
    return false;
}

/// Visible, with a size, and not faded out by itself or by any item that holds it.
bool Seen(const QQuickItem* item) {
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0) return false;
    double opacity = 1;
    for (const QQuickItem* up = item; up; up = up->parentItem()) opacity *= up->opacity();
    return opacity >= kSeenOpacity;
}

bool OutsideWindow(const QQuickItem* item) {
    const QQuickWindow* window = item->window();
    if (!window || InsideFlickable(item)) return false;
    const QRectF rect = WindowRect(item);
    return rect.left() < -kSlack || rect.top() < -kSlack || rect.right() > window->width() + kSlack ||
           rect.bottom() > window->height() + kSlack;
}

std::string Quoted(const QString& text) { return "\"" + text.left(40).toStdString() + "\""; }

/// Where the item lies in window pixels, to find it in the picture.
std::string Where(const QQuickItem* item) {
    const QRect rect = WindowRect(item).toRect();
    return " (at " + std::to_string(rect.x()) + "," + std::to_string(rect.y()) + ", " + std::to_string(rect.width()) +
           "x" + std::to_string(rect.height()) + ")";
}

void CheckText(QQuickItem* item, std::vector<std::string>& faults) {
    const QString text = item->property("text").toString();
    if (text.trimmed().isEmpty()) return;
    if (item->property("truncated").toBool()) faults.push_back("text " + Quoted(text) + " is cut short");
    const bool wraps = item->property("wrapMode").toInt() != 0;
    if (item->property("contentWidth").toDouble() > item->width() + kSlack)
        faults.push_back("text " + Quoted(text) + " runs out of its box");
    else if (wraps && item->clip() && item->property("contentHeight").toDouble() > item->height() + kSlack)
        faults.push_back("text " + Quoted(text) + " wraps below its box");
    if (OutsideWindow(item)) faults.push_back("text " + Quoted(text) + " leaves the window" + Where(item));
}

void CheckTarget(QQuickItem* item, std::vector<std::string>& faults) {
    if (!OutsideWindow(item)) return;
    const QString caption = item->property("text").toString();
    faults.push_back(std::string("a control ") +
                     (caption.isEmpty() ? item->metaObject()->className() : Quoted(caption)) + " is off the screen" +
                     Where(item));
}

/// A dialog takes every tap outside itself, so the rules must count its node as modal, or they would let a
/// player press what it covers.
void CheckDialog(QQuickItem* item, std::vector<std::string>& faults) {
    const auto* view = qobject_cast<NodeView*>(item->property("ui").value<QObject*>());
    const engine::Node* node = view ? view->Node() : nullptr;
    if (node && node->IsShown() && !node->IsModal())
        faults.push_back("the dialog of " + node->Path() + " covers the screen, but its node is not modal");
}

}  // namespace

std::vector<std::string> LayoutFaults(QQuickItem* root) {
    std::vector<std::string> faults;
    WalkItems(root, [&](QQuickItem* item) {
        if (!Seen(item)) return;
        if (item->inherits("QQuickText")) CheckText(item, faults);
        if (item->property("kitTarget").toBool()) CheckTarget(item, faults);
        if (item->property("kitDialog").toBool()) CheckDialog(item, faults);
    });
    return faults;
}

}  // namespace window
