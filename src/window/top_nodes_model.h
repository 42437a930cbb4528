// The views of the top layer as a list model that changes row by row, so that opening or closing one
// panel leaves the views of the others standing instead of making them all again.
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

namespace window {

class TopNodesModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    /// The role that holds a row's node view.
    static constexpr int kNodeRole = Qt::UserRole + 1;

    /// Makes the rows these views, in this order, by removing, moving and inserting single rows.
    void Set(const QList<QObject*>& views);
    QList<QObject*> Views() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // A view that went (its node ended) reads null until the next Set drops its row.
    QList<QPointer<QObject>> m_rows;
};

}  // namespace window
