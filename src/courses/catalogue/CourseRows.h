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

    int rowCount(const QModelIndex& = {}) const override { return int(m_rows.size()); }
    QVariant data(const QModelIndex& index, int) const override {
        return QVariant::fromValue(m_rows.value(index.row()));
    }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "item"}}; }

private:
    QObjectList m_rows;
};
