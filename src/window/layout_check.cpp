#include "window/layout_check.h"

#include <cmath>

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantList>

#include "engine/node.h"
#include "window/book_lines.h"
#include "window/items.h"
#include "window/node_view.h"

namespace window {
namespace {

// Subpixel slack: a box laid out at a fractional size may round either way.
constexpr double kSlack = 1.0;
// Below this an item is fading in or out, not something a player reads.
constexpr double kSeenOpacity = 0.5;

/// Visible, with a size, and not faded out by itself or by any item that holds it.
bool Seen(const QQuickItem* item) {
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0) return false;
    double opacity = 1;
    for (const QQuickItem* up = item; up; up = up->parentItem()) opacity *= up->opacity();
    return opacity >= kSeenOpacity;
}

bool Inside(const QRectF& inner, const QRectF& outer) {
    return inner.left() >= outer.left() - kSlack && inner.top() >= outer.top() - kSlack &&
           inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

/// What a list or page can scroll into its view, in window pixels at its present scroll.
QRectF Scrollable(const QQuickItem* flickable) {
    const auto* content = flickable->property("contentItem").value<QQuickItem*>();
    if (!content) return WindowRect(flickable);
    // An extent left unset is the list's own.
    double width = flickable->property("contentWidth").toDouble();
    double height = flickable->property("contentHeight").toDouble();
    if (width <= 0) width = flickable->width();
    if (height <= 0) height = flickable->height();
    const QRectF extent(flickable->property("originX").toDouble(), flickable->property("originY").toDouble(),
                        std::max(width, flickable->width()), std::max(height, flickable->height()));
    return content->mapRectToScene(extent);
}

/// Why a player cannot see the whole item, even after scrolling what holds it; empty when they can.
/// A list or page shows what lies in its content; any other box that clips shows what lies in it; and
/// what the stage holds must lie on the stage.
std::string Unseen(const QQuickItem* item) {
    QRectF rect = WindowRect(item);
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (up->inherits("QQuickFlickable")) {
            if (!Inside(rect, Scrollable(up))) return " lies past the end of its list";
            // Scrolled into view it lies where the list is: from here on the list must be seen.
            rect = WindowRect(up);
        } else if (up->property("kitScrolls").toBool()) {
            // A carousel brings in by its own arrows what it cuts off at its edges.
            rect = WindowRect(up);
        } else if (up->clip() && !Inside(rect, WindowRect(up))) {
            return " is cut by its box";
        } else if (up->objectName() == QLatin1String("stage")) {
            return Inside(rect, WindowRect(up)) ? "" : " is off the stage";
        }
    }
    return "";
}

std::string Quoted(const QString& text) { return "\"" + text.left(40).toStdString() + "\""; }

/// Where the item lies in window pixels, to find it in the picture.
std::string Where(const QQuickItem* item) {
    const QRect rect = WindowRect(item).toRect();
    return " (at " + std::to_string(rect.x()) + "," + std::to_string(rect.y()) + ", " + std::to_string(rect.width()) +
           "x" + std::to_string(rect.height()) + ")";
}

// The values of a text item's `wrapMode` and `textFormat` that the check reads.
constexpr int kWrap = 4;
constexpr int kStyledText = 4;

/// A wrapped text whose lines break where a book would not: laid again as the item lays it, in its
/// width and with the line widths it gave (a kit label's `bookWidths`).
void CheckBook(const QQuickItem* item, const QString& text, std::vector<std::string>& faults) {
    // One line has no break to judge; and a text given no width of its own lays in one line the width
    // it measures, which laid again might round into two.
    if (item->property("wrapMode").toInt() != kWrap || item->property("lineCount").toInt() < 2) return;
    const qreal width =
        item->width() - item->property("leftPadding").toReal() - item->property("rightPadding").toReal();
    if (width <= 0) return;
    QList<qreal> widths;
    for (const QVariant& given : item->property("bookWidths").toList()) widths << given.toReal();
    const bool styled = item->property("textFormat").toInt() == kStyledText;
    const QFont font = item->property("font").value<QFont>();
    QList<qreal> natural;
    const QStringList lines = LaidLines(text, styled, font, width, widths, &natural);
    if (lines.size() != item->property("lineCount").toInt()) {
        faults.push_back("text " + Quoted(text) + " is laid in " + std::to_string(item->property("lineCount").toInt()) +
                         " lines, where its rules lay " + std::to_string(lines.size()));
        return;
    }
    // A line as wide as the rules' line lays the same characters: one of another width was broken elsewhere.
    const QVariantList drawn = item->property("bookDrawn").toList();
    if (drawn.size() == lines.size()) {
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            if (std::abs(drawn[i].toReal() - natural[i]) <= kSlack) continue;
            faults.push_back("text " + Quoted(text) + " breaks its line " + std::to_string(i + 1) +
                             " elsewhere than its rules, which end it after \"" + lines[i].right(6).toStdString() +
                             "\"");
            return;
        }
    }
    for (const QString& fault : BookFaults(lines, font, width))
        faults.push_back("text " + Quoted(text) + ": " + fault.toStdString());
}

void CheckText(QQuickItem* item, std::vector<std::string>& faults) {
    const QString text = item->property("text").toString();
    if (text.trimmed().isEmpty()) return;
    if (item->property("truncated").toBool()) faults.push_back("text " + Quoted(text) + " is cut short");
    const bool wraps = item->property("wrapMode").toInt() != 0;
    if (item->property("contentWidth").toDouble() > item->width() + kSlack)
        faults.push_back("text " + Quoted(text) + " runs out of its box");
    else if (wraps && item->property("contentHeight").toDouble() > item->height() + kSlack)
        // Cut off where the box clips, over whatever lies below where it does not.
        faults.push_back("text " + Quoted(text) + " wraps below its box");
    if (const auto why = Unseen(item); !why.empty()) faults.push_back("text " + Quoted(text) + why + Where(item));
    CheckBook(item, text, faults);
}

void CheckTarget(QQuickItem* item, std::vector<std::string>& faults) {
    const auto why = Unseen(item);
    if (why.empty()) return;
    const QString caption = item->property("text").toString();
    faults.push_back(std::string("a control ") +
                     (caption.isEmpty() ? item->metaObject()->className() : Quoted(caption)) + why + Where(item));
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
