#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A list of objects, one a row, for a view that draws each as its `row`. Taking one row out or changing one leaves
/// the others, and the view's place among them, as they are; only `reset` shows a new list from its start. The list
/// owns none of them: an object taken out must outlive the rows that the view keeps for reuse, which may still show it.
class ObjectRows : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QAbstractListModel::QAbstractListModel;

    void reset(QList<QObject*> rows);
    /// False for an object that the list does not hold.
    bool remove(const QObject* row);
    const QList<QObject*>& rows() const { return m_rows; }
    int size() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : size(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

private:
    QList<QObject*> m_rows;
};
