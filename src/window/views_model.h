// Node views as a list model that changes row by row, so that a row that comes or goes leaves the items
// made for the others standing instead of making them all again: the top layer's panels, and the rows
// of a list (NodeView's `rowsModel`).
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QPointer>

namespace window {

class ViewsModel final : public QAbstractListModel {
    Q_OBJECT
public:
    /// `role` names the role that holds a row's node view, as delegates read it.
    explicit ViewsModel(QByteArray role = "node", QObject* parent = nullptr);

    /// The role that holds a row's node view.
    static constexpr int kNodeRole = Qt::UserRole + 1;

    /// Makes the rows these views, in this order, by removing, moving and inserting single rows.
    void Set(const QList<QObject*>& views);
    QList<QObject*> Views() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QByteArray m_role;
    // A view that went (its node ended) reads null until the next Set drops its row.
    QList<QPointer<QObject>> m_rows;
};

}  // namespace window
