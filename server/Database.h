#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Server {

/// The text of a statement. It must be known at compile time, so input can only get in as a bound parameter.
struct Sql {
    consteval Sql(const char* statement) : text(statement) {}
    const char* text;
};

class Database;

/// A step of a schema: statements, or code for what statements cannot do, such as hashing stored values.
struct Migration {
    consteval Migration(const char* statement) : sql(statement) {}
    constexpr Migration(Sql statement) : sql(statement) {}
    constexpr Migration(void (*step)(Database&)) : code(step) {}
    Sql sql = "";
    void (*code)(Database&) = nullptr;
};

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Another connection holds the lock that a write needs, or has written since this transaction began to read.
struct DatabaseBusy : DatabaseError {
    using DatabaseError::DatabaseError;
};

/// One SQLite file. Parameters and results may be numbers, booleans, enums, QString, QByteArray (a blob), QDateTime
/// (seconds since 1970) and optionals of those; a message's field binds as its value. Failures throw DatabaseError.
///
///     db.run("INSERT INTO scores VALUES (?, ?)", call.me().id, request.score);
///     for (const auto& [name, score] : db.rows<QString, int>("SELECT name, score FROM best LIMIT ?", 10))
class Database {
public:
    explicit Database(const QString& filePath);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Leaves copying the log into the file to checkpoint(), which another connection calls, so that a commit never
    /// waits for it.
    void leaveCheckpoints();
    /// Copies what it can of the log into the file, holding up no reader or writer. Gives the pages that the log holds.
    int checkpoint();
    /// Writes the file's changed pages to the disk, holding up no reader or writer, so that a checkpoint that follows
    /// soon has little left to sync.
    void syncFile();

    /// Runs `hook` once, before the next statement that writes. A transaction that only reads holds no lock.
    void beforeNextWrite(std::function<void()> hook) { m_beforeWrite = std::move(hook); }

    /// Gives the number of rows changed.
    int run(Sql sql, const auto&... parameters) {
        query(sql, {toCell(parameters)...});
        return changes();
    }

    template <class... Columns>
    std::vector<std::tuple<Columns...>> rows(Sql sql, const auto&... parameters) {
        std::vector<std::tuple<Columns...>> result;
        for (const Row& row : query(sql, {toCell(parameters)...})) {
            size_t column = 0;
            result.push_back({fromCell<Columns>(row.at(column++))...});
        }
        return result;
    }

    /// The first row, if there is one.
    template <class... Columns>
    std::optional<std::tuple<Columns...>> row(Sql sql, const auto&... parameters) {
        const auto all = rows<Columns...>(sql, parameters...);
        return all.empty() ? std::nullopt : std::optional(all.front());
    }

    template <class T>
    QList<T> column(Sql sql, const auto&... parameters) {
        QList<T> result;
        for (const Row& row : query(sql, {toCell(parameters)...}))
            result.append(fromCell<T>(row.at(0)));
        return result;
    }

    /// The first column of the first row, if there is one.
    template <class T>
    std::optional<T> value(Sql sql, const auto&... parameters) {
        const QList<T> all = column<T>(sql, parameters...);
        return all.isEmpty() ? std::nullopt : std::optional(all.first());
    }

    bool exists(Sql sql, const auto&... parameters) { return !query(sql, {toCell(parameters)...}).empty(); }
    /// Whether the file has the table yet: a domain's one-time step may run before another's tables are made.
    bool hasTable(const QString& name) {
        return exists("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", name);
    }

    /// Whether a transaction is open: after some failures SQLite has undone it by itself.
    bool isInTransaction() const;

    qint64 lastRowId() const;
    /// Rows changed through this connection since it opened.
    qint64 totalChanges() const;

    /// Runs those steps of `owner`'s schema that this file has not seen. A step may hold several statements. Files
    /// count the steps they have run, so what a step does to a world that ran it never changes, and no step is
    /// removed once a server has run it: what it lacked comes in a step of its own at the end.
    void migrate(const QString& owner, const std::vector<Migration>& steps);

private:
    using Cell = std::variant<std::monostate, qint64, double, QString, QByteArray>;
    using Row = std::vector<Cell>;

    template <class T>
    static constexpr bool IsOptional = requires(T value) { []<class U>(std::optional<U>&) {}(value); };

    template <class T>
    static Cell toCell(const T& value) {
        if constexpr (IsOptional<T>)
            return value ? toCell(*value) : Cell();
        else if constexpr (requires { value.isSet(); })
            return toCell(*value);
        else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
            return static_cast<qint64>(value);
        else if constexpr (std::is_floating_point_v<T>)
            return double{value};
        else if constexpr (std::is_same_v<T, QDateTime>)
            return value.toSecsSinceEpoch();
        else if constexpr (std::is_same_v<T, QByteArray>)
            return value;
        else
            return QString(value);
    }

    /// NULL reads as T's default.
    template <class T>
    static T fromCell(const Cell& cell) {
        if (std::holds_alternative<std::monostate>(cell))
            return T{};
        if constexpr (IsOptional<T>)
            return fromCell<typename T::value_type>(cell);
        else if constexpr (std::is_floating_point_v<T>)
            return std::holds_alternative<double>(cell) ? T(std::get<double>(cell)) : T(std::get<qint64>(cell));
        else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
            return static_cast<T>(std::get<qint64>(cell));
        else if constexpr (std::is_same_v<T, QDateTime>)
            return QDateTime::fromSecsSinceEpoch(std::get<qint64>(cell), Qt::UTC);
        else
            return std::get<T>(cell);
    }

    std::vector<Row> query(Sql sql, const Row& parameters);
    void runScript(Sql sql);
    int changes() const;
    void check(int status) const;

    sqlite3_stmt* prepared(Sql sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    /// By the address of their text, which is known at compile time.
    std::unordered_map<const char*, sqlite3_stmt*> m_statements;
    std::function<void()> m_beforeWrite;
};

/// Ids as one parameter of a statement, a JSON array that it reads with `IN (SELECT value FROM json_each(?))`.
inline QString idsParameter(const QList<qint64>& ids) {
    QStringList numbers;
    for (const qint64 id : ids)
        numbers.append(QString::number(id));
    return '[' + numbers.join(',') + ']';
}

/// Undoes everything done while it lives, unless it is committed.
class Transaction {
public:
    /// A deferred one reads beside other connections, and takes the write lock at its first write, which throws
    /// DatabaseBusy if another holds it. An immediate one waits for the lock first.
    enum class Start { Deferred, Immediate };

    explicit Transaction(Database& db, Start start = Start::Immediate);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void commit();

private:
    Database& m_db;
    bool m_isCommitted = false;
};

} // namespace Server
