/*
 * Searches and measures the live item tree. The walks go parent first; the searches compare each
 * visible item's `ui` with the node's view, and the rectangle functions map items to window
 * pixels. ScrollIntoView moves the flickables around an item, then lets WhollyShown judge the
 * result against the clipping ancestors and the stage. Nothing is cached, so an answer holds only
 * for the tree as it stands at the call.
 */
#include "window/items.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "window/node_view.h"

namespace window {

void WalkItems(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    if (!item) return;
    visit(item);
    // The child list is copied after `visit` has run, so children that `visit` adds to this item
    // are walked too.
    for (QQuickItem* child : item->childItems()) WalkItems(child, visit);
}

void WalkVisibleItems(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    if (!item || !item->isVisible()) return;
    visit(item);
    for (QQuickItem* child : item->childItems()) WalkVisibleItems(child, visit);
}

std::vector<QQuickItem*> ItemsShowing(QQuickItem* root, const engine::Node& node) {
    std::vector<QQuickItem*> found;
    const NodeView* view = NodeView::Find(node);
    // A node that has no view yet is shown by no item, so the walk is spared.
    if (!view) return found;
    WalkVisibleItems(root, [&](QQuickItem* item) {
        if (item->property("ui").value<QObject*>() == view) found.push_back(item);
    });
    return found;
}

QQuickItem* ItemShowing(QQuickItem* root, const engine::Node& node) {
    const auto items = ItemsShowing(root, node);
    const auto target =
        std::find_if(items.begin(), items.end(), [](QQuickItem* item) { return item->property("kitTarget").toBool(); });
    if (target != items.end()) return *target;
    return items.empty() ? nullptr : items.front();
}

QRectF WindowRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

QRectF StageRect(const QQuickItem* item) {
    // The search starts at the item itself, so the stage gets its own rectangle.
    for (const QQuickItem* up = item; up; up = up->parentItem())
        if (up->objectName() == QLatin1String("stage")) return WindowRect(up);
    const QQuickWindow* window = item->window();
    return window ? QRectF(0, 0, window->width(), window->height()) : QRectF();
}

bool ScrollIntoView(QQuickItem* item) {
    // Goes from the innermost flickable outwards and measures the item afresh at each, because an
    // inner scroll has moved it.
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable")) continue;
        auto* content = up->property("contentItem").value<QQuickItem*>();
        if (!content) continue;
        const QRectF inside = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        // The least scroll, along each axis, that brings [low, high] inside the shown span.
        const auto scroll = [up](const char* position, const char* extent, double shown, double low, double high) {
            const double now = up->property(position).toDouble();
            const double most = std::max(0.0, up->property(extent).toDouble() - shown);
            double wanted = now;
            if (low < now) wanted = low;
            // With 400 shown from 0, an item at 500 to 560 gives min(500, 160), so 160 puts its
            // end at the lower edge. One at 500 to 1000 is too tall: min(500, 600) puts its start
            // at the top instead.
            if (high > now + shown) wanted = std::min(low, high - shown);
            wanted = std::clamp(wanted, 0.0, most);
            if (wanted != now) up->setProperty(position, wanted);
        };
        scroll("contentY", "contentHeight", up->height(), inside.top(), inside.bottom());
        scroll("contentX", "contentWidth", up->width(), inside.left(), inside.right());
    }
    return WhollyShown(item);
}

bool WhollyShown(const QQuickItem* item) {
    if (!item->window()) return false;
    // Half a pixel either way: the scaled stage lays items on fractions of a window pixel.
    const auto holds = [rect = WindowRect(item)](const QRectF& box) {
        return rect.left() >= box.left() - 0.5 && rect.top() >= box.top() - 0.5 && rect.right() <= box.right() + 0.5 &&
               rect.bottom() <= box.bottom() + 0.5;
    };
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (up->clip() && !holds(WindowRect(up))) return false;
    return holds(StageRect(item));
}

bool PicturesPending(QQuickItem* root) {
    // The status of an image that is still loading (Image.Loading).
    constexpr int kLoading = 2;
    bool pending = false;
    // Pictures in hidden items are not counted, so a caller that waits on this is not held up by
    // them.
    WalkVisibleItems(root, [&](QQuickItem* item) {
        if (item->inherits("QQuickImageBase") && item->property("status").toInt() == kLoading) pending = true;
    });
    return pending;
}

}  // namespace window
