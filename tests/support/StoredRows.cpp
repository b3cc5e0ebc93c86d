/*
 * Runs SQL over a read-only SQLite connection and gives the cells as texts. The constructor opens
 * the connection, rows takes one statement from preparing to finalizing, and column builds on
 * rows. A failure to open, prepare or step is thrown.
 */
#include "support/StoredRows.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

sqlite3* open(const QString& databasePath) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails, and it must be closed all the
        // same.
        sqlite3_close(db);
        throw std::runtime_error("the server's database does not open");
    }
    // A read that meets the server's lock tries again for up to 10 s before it fails as busy.
    sqlite3_busy_timeout(db, 10'000);
    return db;
}

} // namespace

StoredRows::StoredRows(const QString& databasePath) : m_db(open(databasePath), &sqlite3_close) {}

StoredRows::~StoredRows() = default;

QList<QStringList> StoredRows::rows(const QString& sql, qint64 parameter) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db.get(), sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db.get()));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, &sqlite3_finalize);
    // Binding to a statement without parameters would be an error, so the parameter is then
    // ignored.
    if (sqlite3_bind_parameter_count(statement) > 0)
        sqlite3_bind_int64(statement, 1, parameter);
    QList<QStringList> result;
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        QStringList cells;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // The type is asked first: reading the bytes converts a number to its text.
            const bool isBlob = sqlite3_column_type(statement, column) == SQLITE_BLOB;
            // A NULL cell gives a null pointer and 0 bytes, and so reads as an empty text, just
            // like an empty string. A blob of the bytes 10 and 255 becomes "0aff".
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            const QByteArray cell(bytes, sqlite3_column_bytes(statement, column));
            cells.append(isBlob ? QString::fromLatin1(cell.toHex()) : QString::fromUtf8(cell));
        }
        result.append(cells);
    }
    // The loop ends on an error too; only SQLITE_DONE means that the rows are complete.
    if (status != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(m_db.get()));
    return result;
}

QStringList StoredRows::column(const QString& sql, qint64 parameter) const {
    QStringList cells;
    for (const QStringList& row : rows(sql, parameter))
        cells.append(row.value(0));
    return cells;
}
