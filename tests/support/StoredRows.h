#pragma once

#include <QStringList>

#include <memory>

struct sqlite3;

/// The server's file, read on a connection of the test's own, for tests that look into every table: their names come
/// from the schema, so a statement cannot be known before the test runs.
class StoredRows {
public:
    explicit StoredRows(const QString& databasePath);
    ~StoredRows();
    StoredRows(const StoredRows&) = delete;
    StoredRows& operator=(const StoredRows&) = delete;

    /// Each row that `sql` gives, with ?1 bound to `parameter`: a blob as hex, anything else as its text.
    QList<QStringList> rows(const QString& sql, qint64 parameter = 0) const;
    /// The first cell of each row.
    QStringList column(const QString& sql, qint64 parameter = 0) const;

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_db;
};
