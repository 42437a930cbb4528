// The one bridge between the widget tree and QML: a node as QML sees it.
#pragma once

#include <QPointer>
#include <QQmlPropertyMap>
#include <QString>
#include <QVariant>
#include <string>

#include "engine/node.h"
#include "window/views_model.h"

namespace window {

/// A node's properties, its named children as properties of their own, and `rows` for the unnamed
/// children (the rows of a list). Made on demand, one per node; it outlives its node until the event
/// loop next runs, so QML never holds a dangling object, and reads null for a child that is gone.
///
/// Input goes through the runtime, which decides whether a player could reach the node: a view never
/// calls the node itself.
class NodeView final : public QQmlPropertyMap {
    Q_OBJECT
public:
    /// The node's view, made now if it has none.
    static NodeView* Of(engine::Node& node);
    /// The view of a node that has one, or null.
    static NodeView* Find(const engine::Node& node);

    /// Publishes the rows and named children of every view whose children changed since the last call:
    /// once per frame, however many rows a frame added or removed. True if any changed.
    static bool FlushChildren();
    /// Whether a node was shown, hidden or lifted since the last call: a panel may have made or dropped
    /// items, or a guide moved a node above its dimming.
    static bool TakeShownChanges();

    /// The node shown, or null once it is gone.
    engine::Node* Node() const { return m_node; }

    Q_INVOKABLE bool tap();
    Q_INVOKABLE bool drag(double value);
    /// The pointer dragged over the node: `phase` is "begin", "move" or "end".
    Q_INVOKABLE bool gesture(const QString& phase, double coordinate);
    /// The view measured the node: its size or its rectangle, in design units.
    Q_INVOKABLE void measure(const QVariantList& values);
    /// The player typed or pasted; the field takes the text (filtered) and keeps the focus.
    Q_INVOKABLE bool type(const QString& text);
    /// Enter, or the focus lost to nothing.
    Q_INVOKABLE void submitEdit();
    /// A link of a rich label was tapped.
    Q_INVOKABLE bool link(const QString& target);
    /// Where a panel of the node draws among the panels beside it, as the rules judge cover: by the layer
    /// the node takes from itself or its nearest ancestor that sets one, then by the node's place in the
    /// scene's tree. A lift above the tutorial's dimming is left out: a lifted node draws where it is.
    /// `ownLayer` is the node's own "layer", passed so that a binding follows it.
    Q_INVOKABLE double drawZ(const QVariant& ownLayer) const;
    /// The unnamed children as a list model that follows `rows` row by row, with each row's view as
    /// `modelData`: a list drawn from it keeps the items of the rows that stay when one comes or goes,
    /// where a list drawn from `rows` makes all of them again. Made on first use, one per view.
    Q_INVOKABLE QObject* rowsModel();
    /// The node's path, for messages.
    Q_INVOKABLE QString path() const;

    static QVariant ToVariant(const engine::Value& value);
    /// A node's "color" as QML reads it.
    static QVariant ToQmlColor(const engine::Value& value);

private:
    friend class NodeLink;
    explicit NodeView(engine::Node& node);

    /// Sets a key of the map, or of the keys a view being made takes at once.
    void Put(const QString& key, const QVariant& value);
    void Publish(const std::string& key, const engine::Value& value);
    void PublishStyled();
    void ChildrenDirty();
    void PublishChildren();
    /// The node is being destroyed: forget it and go when the event loop next runs.
    void Orphan();

    engine::Node* m_node;
    bool m_childrenDirty = false;
    QVariantHash* m_first = nullptr;
    ViewsModel* m_rowsModel = nullptr;
};

}  // namespace window
