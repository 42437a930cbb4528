// Finding the items that show a node, for the window driver, kitview and the window's own checks.
#pragma once

#include <QRectF>
#include <functional>
#include <vector>

class QQuickItem;
class QQuickWindow;

namespace engine {
class Node;
}

namespace window {

/// Every visible item whose `ui` is the node's view, outermost first.
std::vector<QQuickItem*> ItemsShowing(QQuickItem* root, const engine::Node& node);
/// The item that takes the node's taps: the first that is a kit target, else the first at all.
QQuickItem* ItemShowing(QQuickItem* root, const engine::Node& node);
/// The item's rectangle in window pixels.
QRectF WindowRect(const QQuickItem* item);
/// The stage that holds the item, in window pixels: what a player sees of the game, without the margins
/// beside it in a wide window. The whole window for an item on no stage.
QRectF StageRect(const QQuickItem* item);
/// Scrolls every list or page that holds the item until the item is in its view, as a player would
/// before tapping it. True if it is then wholly shown (`WhollyShown`).
bool ScrollIntoView(QQuickItem* item);
/// Whether the whole item shows: on the stage, and inside every list, page or box that holds and clips
/// it (a page's body ends above its footer).
bool WhollyShown(const QQuickItem* item);
/// Whether a visible picture under the item is still being drawn: pictures are drawn off the main thread
/// and come in a few frames after their item.
bool PicturesPending(QQuickItem* root);
/// Calls `visit` on the item and on each of its descendants, depth first.
void WalkItems(QQuickItem* item, const std::function<void(QQuickItem*)>& visit);
/// The same over the visible items only: a hidden item's descendants are hidden too and not visited.
void WalkVisibleItems(QQuickItem* item, const std::function<void(QQuickItem*)>& visit);

}  // namespace window
