// What the played game's process needs of the server's side, without the libraries that the game itself has no use
// for, so that what it maps is the game's alone. Its connection to the server's database is a helper process,
// lumora-bench-data, and its requests to the server go over a plain socket. These definitions stand in for those of
// the server's database and of the test server's requests, which would bring SQLite and the HTTP library.

#include "server/Database.h"
#include "support/TestServer.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QProcess>
#include <QScopeGuard>
#include <QVariant>

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Bounds each single wait, not a whole exchange: a wait starts afresh whenever some bytes arrive.
constexpr int PatienceMs = 60'000;

struct Connection {
    QProcess helper;
    int changes = 0;
};

// The state of each Database lives here, under the object's address, from the end of its
// constructor to its destructor.
std::unordered_map<const Server::Database*, std::unique_ptr<Connection>>& connections() {
    static std::unordered_map<const Server::Database*, std::unique_ptr<Connection>> all;
    return all;
}

// Throws std::out_of_range for a Database that has no entry.
Connection& connectionOf(const Server::Database* db) {
    return *connections().at(db);
}

// Collects output until `size` bytes are there, since a pipe may deliver an answer in pieces.
// Bytes beyond `size` stay buffered for the next read, and a size of 0 returns at once.
QByteArray readExactly(QProcess& helper, qint64 size) {
    while (helper.bytesAvailable() < size) {
        if (!helper.waitForReadyRead(PatienceMs))
            throw Server::DatabaseError("the database's helper does not answer");
    }
    return helper.read(size);
}

/// Sends one request to the helper and gives its answer.
QByteArray exchange(QProcess& helper, const QByteArray& request) {
    // Each message is a four-byte length in this machine's byte order, then that many bytes: a
    // request of 300 bytes sends 304. Answers have the same form.
    const quint32 size = quint32(request.size());
    helper.write(reinterpret_cast<const char*>(&size), sizeof size);
    helper.write(request);
    quint32 answerSize = 0;
    const QByteArray sizeBytes = readExactly(helper, sizeof answerSize);
    std::memcpy(&answerSize, sizeBytes.constData(), sizeof answerSize);
    return readExactly(helper, answerSize);
}

} // namespace

namespace Server {

Database::Database(const QString& filePath) : m_connection(nullptr, nullptr) {
    auto connection = std::make_unique<Connection>();
    // The helper's errors go to this process's stderr, so that its stdout carries answers alone.
    connection->helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connection->helper.start(QCoreApplication::applicationDirPath() + "/lumora-bench-data", {filePath});
    if (!connection->helper.waitForStarted(PatienceMs))
        throw DatabaseError("the database's helper does not start");
    // Stored only once the helper runs: a constructor that throws runs no destructor, so an
    // earlier entry would be left behind.
    connections()[this] = std::move(connection);
}

Database::~Database() {
    const auto found = connections().find(this);
    // The end of its input tells the helper to finish. The entry goes last, because erasing it
    // destroys the QProcess, which kills a helper that still runs.
    found->second->helper.closeWriteChannel();
    found->second->helper.waitForFinished(PatienceMs);
    connections().erase(found);
}

// Sends the statement's text and its parameters as one QDataStream message, and reads back the
// error, the busy flag, the count of changes and the rows, in that order.
std::vector<Database::Row> Database::query(Sql sql, const Row& parameters) {
    QVariantList values;
    for (const Cell& parameter : parameters) {
        std::visit(
            [&]<class T>(const T& value) {
                // An empty cell travels as an invalid QVariant; the others keep their own type.
                if constexpr (std::is_same_v<T, std::monostate>)
                    values.append(QVariant());
                else
                    values.append(QVariant::fromValue(value));
            },
            parameter);
    }
    QByteArray request;
    QDataStream out(&request, QIODevice::WriteOnly);
    out << QByteArray(sql.text) << values;

    Connection& connection = connectionOf(this);
    QDataStream in(exchange(connection.helper, request));
    QString error;
    bool isBusy = false;
    qint32 changes = 0;
    QList<QVariantList> rows;
    in >> error >> isBusy >> changes >> rows;
    // Kept before the errors are thrown, so changes() speaks of the latest answered query, even a
    // failed one.
    connection.changes = changes;
    // Tested before the error's text, so that a busy database gets its own exception type and not
    // the general one.
    if (isBusy)
        throw DatabaseBusy(error.toStdString());
    if (!error.isEmpty())
        throw DatabaseError(error.toStdString());

    std::vector<Row> result;
    for (const QVariantList& row : rows) {
        Row& cells = result.emplace_back();
        for (const QVariant& value : row) {
            // The QVariant's stored type picks the cell's type, with no conversion between them.
            // Anything else becomes a default-constructed cell.
            switch (value.typeId()) {
            case QMetaType::LongLong: cells.emplace_back(value.toLongLong()); break;
            case QMetaType::Double: cells.emplace_back(value.toDouble()); break;
            case QMetaType::QString: cells.emplace_back(value.toString()); break;
            case QMetaType::QByteArray: cells.emplace_back(value.toByteArray()); break;
            default: cells.emplace_back(); break;
            }
        }
    }
    return result;
}

int Database::changes() const {
    return connectionOf(this).changes;
}

} // namespace Server

// Sends a POST if there is a body, even an empty one, and a GET otherwise. A failure on the
// socket, or an answer without a complete head, gives a default Reply.
TestServer::Reply TestServer::request(const QString& path, const std::optional<QByteArray>& body,
                                      const QMap<QByteArray, QByteArray>& headers) const {
    QByteArray message = (body ? "POST " : "GET ") + path.toUtf8() + " HTTP/1.0\r\nHost: 127.0.0.1\r\n";
    for (const auto& [name, value] : headers.asKeyValueRange())
        message += name + ": " + value + "\r\n";
    if (body)
        message += "Content-Type: application/x-thrift\r\nContent-Length: " + QByteArray::number(body->size()) + "\r\n";
    message += "\r\n" + body.value_or(QByteArray());

    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0)
        return {};
    // Closes the socket on each return below.
    const auto closing = qScopeGuard([socket] { ::close(socket); });
    const timeval patience{.tv_sec = PatienceMs / 1000, .tv_usec = 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(m_port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A send that takes only part of the message counts as a failure. MSG_NOSIGNAL turns a closed
    // connection into an error instead of a SIGPIPE that would end the process.
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::send(socket, message.constData(), size_t(message.size()), MSG_NOSIGNAL) != message.size())
        return {};
    // An HTTP/1.0 answer ends where the server closes the connection.
    QByteArray answer;
    char block[16'384];
    while (const ssize_t received = ::recv(socket, block, sizeof block, 0)) {
        // Also reached when nothing arrives within the receive timeout.
        if (received < 0)
            return {};
        answer.append(block, received);
    }

    const qsizetype headEnd = answer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return {};
    const QList<QByteArray> lines = answer.left(headEnd).split('\n');
    // "HTTP/1.0 200 OK" gives 200; a status line without a second word gives 0. The 4 skips the
    // blank line's "\r\n\r\n".
    Reply reply{.status = lines.first().split(' ').value(1).toInt(), .body = answer.mid(headEnd + 4)};
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        // Names are compared in lower case, and trimming also drops the '\r' that splitting at
        // '\n' leaves. "Set-Cookie: a=b\r" gives "set-cookie" and "a=b".
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-type")
            reply.type = value;
        else if (name == "set-cookie")
            reply.cookie = value;
    }
    return reply;
}
