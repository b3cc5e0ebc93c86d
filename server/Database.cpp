#include "server/Database.h"

#include <sqlite3.h>

namespace Server {
namespace {

constexpr int BusyTimeoutMs = 5000;

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(qint64 value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const QString& value) const {
        const QByteArray text = value.toUtf8();
        return sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    int operator()(const QByteArray& value) const {
        return sqlite3_bind_blob(statement, index, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    }
};

/// `folded(text)`: the text with its case folded in every script, as QString folds it, for searches that match
/// whatever the case; SQLite's own NOCASE and LIKE fold only the ASCII letters. Anything but text is given back as is.
void foldCase(sqlite3_context* context, int, sqlite3_value** arguments) {
    if (sqlite3_value_type(arguments[0]) != SQLITE_TEXT) {
        sqlite3_result_value(context, arguments[0]);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const QByteArray folded = QString::fromUtf8(text, sqlite3_value_bytes(arguments[0])).toCaseFolded().toUtf8();
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

template <class Cell>
Cell readCell(sqlite3_stmt* statement, int column) {
    const auto bytes = [=] {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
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

} // namespace

Database::Database(const QString& filePath) : m_connection(nullptr, &sqlite3_close) {
    // SQLite counts the memory that it takes under one lock for the whole process, which every connection's thread
    // would wait for. It must be told before its first use.
    static const bool isUncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    Q_UNUSED(isUncounted);
    sqlite3* connection = nullptr;
    // A connection is used by one thread at a time, so SQLite need not lock it for each call.
    constexpr int Flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int status = sqlite3_open_v2(filePath.toUtf8().constData(), &connection, Flags, nullptr);
    m_connection.reset(connection);
    check(status);
    sqlite3_busy_timeout(connection, BusyTimeoutMs);
    check(sqlite3_create_function_v2(connection, "folded", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                     nullptr, &foldCase, nullptr, nullptr, nullptr));
    // In WAL mode a commit that is written to the log but not synced survives the process being killed. Pages are
    // read through a mapping of the file instead of being copied again after another connection has written.
    runScript("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON;"
              "PRAGMA mmap_size = 268435456; PRAGMA journal_size_limit = 67108864");
}

Database::~Database() {
    for (const auto& [text, statement] : m_statements)
        sqlite3_finalize(statement);
}

void Database::leaveCheckpoints() {
    sqlite3_wal_autocheckpoint(m_connection.get(), 0);
}

int Database::checkpoint() {
    int logPages = 0;
    sqlite3_wal_checkpoint_v2(m_connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, nullptr);
    return logPages;
}

void Database::syncFile() {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(m_connection.get(), "main", SQLITE_FCNTL_FILE_POINTER, static_cast<void*>(&file)) ==
            SQLITE_OK &&
        file && file->pMethods)
        file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
}

qint64 Database::totalChanges() const {
    return sqlite3_total_changes64(m_connection.get());
}

bool Database::isInTransaction() const {
    return sqlite3_get_autocommit(m_connection.get()) == 0;
}

qint64 Database::lastRowId() const {
    return sqlite3_last_insert_rowid(m_connection.get());
}

void Database::migrate(const QString& owner, const std::vector<Migration>& steps) {
    runScript("CREATE TABLE IF NOT EXISTS schema_versions (owner TEXT PRIMARY KEY, version INTEGER NOT NULL)");
    const size_t version = value<size_t>("SELECT version FROM schema_versions WHERE owner = ?", owner).value_or(0);
    if (version > steps.size())
        throw DatabaseError("the data was written by a newer server");
    for (const Migration& step : steps | std::views::drop(version)) {
        if (step.code)
            step.code(*this);
        else
            runScript(step.sql);
    }
    run("REPLACE INTO schema_versions VALUES (?, ?)", owner, steps.size());
}

/// Statements are prepared once for each connection, and reset after each use.
sqlite3_stmt* Database::prepared(Sql sql) {
    if (const auto found = m_statements.find(sql.text); found != m_statements.end())
        return found->second;
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v3(m_connection.get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    m_statements.emplace(sql.text, statement);
    return statement;
}

std::vector<Database::Row> Database::query(Sql sql, const Row& parameters) {
    sqlite3_stmt* const statement = prepared(sql);
    const auto reset = [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    };
    const std::unique_ptr<sqlite3_stmt, decltype(reset)> resetter(statement, reset);
    if (m_beforeWrite && !sqlite3_stmt_readonly(statement))
        std::exchange(m_beforeWrite, nullptr)();

    if (sqlite3_bind_parameter_count(statement) != std::ssize(parameters))
        throw DatabaseError(std::string("wrong number of parameters for: ") + sql.text);
    for (int index = 1; const Cell& parameter : parameters)
        check(std::visit(Binder{statement, index++}, parameter));

    std::vector<Row> result;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = result.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(readCell<Cell>(statement, column));
    }
    check(status);
    return result;
}

void Database::runScript(Sql sql) {
    check(sqlite3_exec(m_connection.get(), sql.text, nullptr, nullptr, nullptr));
}

int Database::changes() const {
    return sqlite3_changes(m_connection.get());
}

void Database::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE)
        return;
    if ((status & 0xff) == SQLITE_BUSY || (status & 0xff) == SQLITE_LOCKED)
        throw DatabaseBusy(sqlite3_errmsg(m_connection.get()));
    throw DatabaseError(sqlite3_errmsg(m_connection.get()));
}

Transaction::Transaction(Database& db, Start start) : m_db(db) {
    if (start == Start::Deferred)
        m_db.run("BEGIN DEFERRED");
    else
        m_db.run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    try {
        if (!m_isCommitted)
            m_db.run("ROLLBACK");
    } catch (const DatabaseError&) { // NOLINT(bugprone-empty-catch): a destructor must not throw
        // After some failures SQLite has rolled back by itself.
    }
}

void Transaction::commit() {
    m_db.run("COMMIT");
    m_isCommitted = true;
}

} // namespace Server
