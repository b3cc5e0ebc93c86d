#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The rows that a list shows, each as the role `item`. Their owner keeps them for as long as the list lives.
class CourseRows : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    template <class Row>
    void show(const QList<Row*>& rows) {
        beginResetModel();
        m_rows = {rows.begin(), rows.end()};
        endResetModel();
    }

    /// Shows these rows in the places of those it shows, whose cells the list keeps and binds to them, and adds or
    /// takes away the rest at the end.
    template <class Row>
    void fill(const QList<Row*>& rows) {
        const qsizetype kept = std::min(rows.size(), m_rows.size());
        std::copy_n(rows.begin(), kept, m_rows.begin());
        if (kept > 0)
            emit dataChanged(index(0), index(int(kept) - 1));
        if (m_rows.size() > kept) {
            beginRemoveRows({}, int(kept), int(m_rows.size()) - 1);
            m_rows.resize(kept);
            endRemoveRows();
        } else if (rows.size() > kept) {
            beginInsertRows({}, int(kept), int(rows.size()) - 1);
            m_rows.append(QObjectList(rows.begin() + kept, rows.end()));
            endInsertRows();
        }
    }

    int rowCount(const QModelIndex& = {}) const override { return int(m_rows.size()); }
    QVariant data(const QModelIndex& index, int) const override {
        return QVariant::fromValue(m_rows.value(index.row()));
    }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "item"}}; }

private:
    QObjectList m_rows;
};
