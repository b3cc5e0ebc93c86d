// Runs statements on a server's database for the played game, whose own process keeps no database library, so that
// what it maps is the game's alone. `lumora-bench-data FILE` reads requests on its standard input, each a statement
// and its parameters, and writes for each its rows, or what failed, on its standard output. Each is framed by its
// size.

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QVariant>

#include <cstdio>
#include <optional>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// How long a statement waits for a lock held by another connection before it fails as busy.
constexpr int BusyTimeoutMs = 5000;

// A pipe may hand over fewer bytes than asked for, so this reads on until it has them all. The end
// of the input, even halfway, counts as failure.
bool readExactly(char* data, size_t size) {
    while (size > 0) {
        const ssize_t read = ::read(STDIN_FILENO, data, size);
        if (read <= 0)
            return false;
        data += read;
        size -= size_t(read);
    }
    return true;
}

std::optional<QByteArray> readFrame() {
    quint32 size = 0;
    // The size is four bytes in the machine's own byte order, so the other side must write it
    // likewise. The input ending here is the usual way for the program to finish.
    if (!readExactly(reinterpret_cast<char*>(&size), sizeof size))
        return std::nullopt;
    QByteArray frame(qsizetype(size), Qt::Uninitialized);
    // A size of 0 gives an empty frame, which is not the same as none.
    return readExactly(frame.data(), size) ? std::optional(frame) : std::nullopt;
}

bool writeFrame(const QByteArray& frame) {
    const quint32 size = quint32(frame.size());
    // An answer of 10 bytes goes out as 14, its size first.
    const QByteArray bytes = QByteArray(reinterpret_cast<const char*>(&size), sizeof size) + frame;
    // One write may take only part of the bytes, so the rest is sent from where it stopped.
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t sent = ::write(STDOUT_FILENO, bytes.constData() + written, size_t(bytes.size() - written));
        if (sent <= 0)
            return false;
        written += sent;
    }
    return true;
}

int bind(sqlite3_stmt* statement, int index, const QVariant& value) {
    switch (value.typeId()) {
    // Whole numbers must arrive as 64-bit ones: a type without a case here, a plain int included,
    // is bound as null.
    case QMetaType::LongLong: return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::Double: return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QString: {
        const QByteArray text = value.toString().toUtf8();
        // SQLITE_TRANSIENT has SQLite copy the bytes, which are gone once this returns, before the
        // statement is stepped.
        return sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QByteArray: {
        const QByteArray blob = value.toByteArray();
        return sqlite3_bind_blob(statement, index, blob.constData(), int(blob.size()), SQLITE_TRANSIENT);
    }
    default: return sqlite3_bind_null(statement, index);
    }
}

QVariant cell(sqlite3_stmt* statement, int column) {
    const auto bytes = [=] {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
        // Copies the bytes, as SQLite's pointer holds only until the next step or the statement's
        // end.
        return QByteArray(data, sqlite3_column_bytes(statement, column));
    };
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return qint64{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: return QString::fromUtf8(bytes());
    case SQLITE_BLOB: return bytes();
    default: return {};
    }
}

/// The answer to one request: what failed (empty if nothing did), whether it was a lock held elsewhere, the rows
/// changed, and the rows.
QByteArray run(sqlite3* db, const QByteArray& request) {
    // Both streams use the default format of the Qt that this is built with, which the other side
    // must match.
    QDataStream in(request);
    QByteArray sql;
    QVariantList parameters;
    in >> sql >> parameters;

    QString error;
    QList<QVariantList> rows;
    sqlite3_stmt* statement = nullptr;
    int status = sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
    // SQLite would take a parameter left unbound for null without complaint, so the count is
    // compared first. The error then keeps the statement from being bound or run.
    if (status == SQLITE_OK && sqlite3_bind_parameter_count(statement) != parameters.size())
        error = "wrong number of parameters for: " + QString::fromUtf8(sql);
    // SQLite numbers parameters from 1 and the list from 0, so parameter 1 takes parameters[0].
    for (int index = 1; status == SQLITE_OK && error.isEmpty() && index <= parameters.size(); ++index)
        status = bind(statement, index, parameters[index - 1]);
    if (status == SQLITE_OK && error.isEmpty()) {
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            QVariantList& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                row.append(cell(statement, column));
        }
    }
    // The low byte holds the primary code, so extended codes count too: 517 & 0xff is 5,
    // SQLITE_BUSY.
    const bool isBusy = (status & 0xff) == SQLITE_BUSY || (status & 0xff) == SQLITE_LOCKED;
    // The message belongs to the connection's latest failed call, so it is read before the
    // statement is finalized.
    if (error.isEmpty() && status != SQLITE_OK && status != SQLITE_DONE)
        error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);

    QByteArray answer;
    QDataStream out(&answer, QIODevice::WriteOnly);
    // The reader must take these in the same order. A SELECT leaves the count of changed rows as
    // the last writing statement set it.
    out << error << isBusy << qint32(sqlite3_changes(db)) << rows;
    return answer;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATABASE\n", argv[0]);
        return 2;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s cannot be opened: %s\n", argv[1], sqlite3_errmsg(db));
        return 1;
    }
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    // As the server's own connections are.
    sqlite3_exec(db, "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON", nullptr,
                 nullptr, nullptr);
    // Each request is answered before the next is read, so answers come in the order of the
    // requests.
    while (const std::optional<QByteArray> request = readFrame()) {
        if (!writeFrame(run(db, *request)))
            break;
    }
    sqlite3_close(db);
    return 0;
}
