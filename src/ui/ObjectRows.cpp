/*
 * Wraps each change to the list of pointers in the model's begin and end calls, by which attached
 * views keep in step.
 */
#include "ui/ObjectRows.h"

void ObjectRows::reset(QList<QObject*> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

bool ObjectRows::remove(const QObject* row) {
    const qsizetype at = m_rows.indexOf(row);
    if (at < 0)
        return false;
    // The range includes both ends, so a single row names its index twice.
    beginRemoveRows({}, int(at), int(at));
    m_rows.removeAt(at);
    endRemoveRows();
    return true;
}

QVariant ObjectRows::data(const QModelIndex& index, int role) const {
    if (role != Qt::UserRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return QVariant::fromValue(m_rows.at(index.row()));
}
