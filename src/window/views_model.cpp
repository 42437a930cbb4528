/*
 * Holds weak pointers to views and turns each new list into single-row removals, moves and
 * insertions, so that a QML list keeps the items of rows that stay.
 */
#include "window/views_model.h"

#include <utility>

namespace window {

ViewsModel::ViewsModel(QByteArray role, QObject* parent) : QAbstractListModel(parent), m_role(std::move(role)) {}

// From A B C to C A D: B is removed, C moves to the front, A already fits and D is inserted. The
// views must be distinct, since nothing trims rows left past the end.
void ViewsModel::Set(const QList<QObject*>& views) {
    // Rows that left go first, from the end, so the rows before them keep their places.
    for (qsizetype row = m_rows.size() - 1; row >= 0; --row) {
        // A view deleted since the last call reads null, and its row goes too.
        if (m_rows[row] && views.contains(m_rows[row].data())) continue;
        beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
        m_rows.removeAt(row);
        endRemoveRows();
    }
    for (qsizetype row = 0; row < views.size(); ++row) {
        if (row < m_rows.size() && m_rows[row] == views[row]) continue;
        qsizetype found = -1;
        for (qsizetype later = row + 1; later < m_rows.size() && found < 0; ++later)
            if (m_rows[later] == views[row]) found = later;
        if (found >= 0) {
            // The row found lies below its target, so the move is always upwards and the target
            // index needs no shift.
            beginMoveRows({}, static_cast<int>(found), static_cast<int>(found), {}, static_cast<int>(row));
            m_rows.move(found, row);
            endMoveRows();
        } else {
            beginInsertRows({}, static_cast<int>(row), static_cast<int>(row));
            m_rows.insert(row, views[row]);
            endInsertRows();
        }
    }
}

QList<QObject*> ViewsModel::Views() const {
    QList<QObject*> views;
    for (const auto& row : m_rows) views << row.data();
    return views;
}

int ViewsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant ViewsModel::data(const QModelIndex& index, int role) const {
    if (role != kNodeRole || !index.isValid() || index.row() >= m_rows.size()) return {};
    return QVariant::fromValue<QObject*>(m_rows[index.row()].data());
}

QHash<int, QByteArray> ViewsModel::roleNames() const { return {{kNodeRole, m_role}}; }

}  // namespace window
