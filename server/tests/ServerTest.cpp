/*
 * Exercises the server at several levels: requests through a test client, direct calls of the
 * service, the built program as a process, and the bare database. Tests that call the service
 * directly carry the session token from one reply to the next request themselves. Servers,
 * services and databases are built anew in the tests, but the clock and the data folder are set
 * outside any server object, so such a setting can outlast the test that made it.
 */
#include "core/DataFolder.h"
#include "core/WallClock.h"
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "protocol/User.h"
#include "server/Service.h"
#include "server/http/HttpServer.h"
#include "server/http/StaticContent.h"
#include "support/FullDisk.h"
#include "support/Printers.h"
#include "support/TestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <future>
#include <optional>

namespace {

using namespace ThPacket;
using namespace std::chrono_literals;

TEST(Server, BadRequestsAreRefusedAndChangeNothing) {
    TestServer server;
    TestClient client = TestClient::guest(server);
    const QByteArray rename = serialize(User::ChangeNicknameReq{.nickname = "Mia"});

    // An unknown address gives 404 even without a session, and so does a known operation under the
    // wrong group. Once the address is right, a missing or invented session gives 401.
    EXPECT_EQ(server.request("/User/NoSuchReq", rename).status, 404);
    EXPECT_EQ(server.request("/Login/ChangeNicknameReq", rename).status, 404);
    EXPECT_EQ(server.request("/User/ChangeNicknameReq", rename).status, 401);
    EXPECT_EQ(server.request("/User/ChangeNicknameReq", rename, {{"Cookie", "session=guess"}}).status, 401);
    // From here the session is valid, so the body decides: one byte short cannot be read, and the
    // padded one exceeds the limit by exactly the length of the rename request.
    EXPECT_EQ(client.post(Operator::ChangeNicknameReq, rename.chopped(1)).status, 400);
    EXPECT_EQ(client.post(Operator::ChangeNicknameReq, rename + QByteArray(Server::HttpServer::LargestBody, 0)).status,
              413);
    // The first language is stored before the second is found wrong.
    EXPECT_EQ(client.statusOf(User::ChangeLanguageNtf{.contentsLanguageType = LanguageType::Thai,
                                                      .UILanguageType = LanguageType::Max}),
              400);

    // Both values are still those of a new guest. Korean shows that the valid Thai half of the
    // refused request was undone too.
    const auto account = client.account();
    EXPECT_EQ(*account->memberItem->nickname, "Guest1001");
    EXPECT_EQ(*account->contentsLanguageType, LanguageType::Korean);
}

TEST(Server, EveryOperationAnswersAnEmptyRequestWithoutFailing) {
    TestServer server;
    for (const Operation& operation : operations()) {
        // A new guest for each operation keeps the effects of one, such as a changed session, from
        // deciding the status of the next. The body is a single zero byte, not a body of no
        // length.
        const auto reply = TestClient::guest(server).post(operation.operation, QByteArray(1, 0));
        EXPECT_THAT(reply.status, testing::AnyOf(200, 400, 403)) << operation.address();
        // The answer type is null for an operation that has none, so it is tested before an object
        // is created to read the reply into.
        if (reply.status == 200 && operation.answer)
            EXPECT_TRUE(deserialize(reply.body, *operation.answer->create())) << operation.address();
    }
}

TEST(Server, EveryOperationIsServedOrListedAsUnserved) {
    QFile list(":/unserved.txt");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QStringList listed = QString(list.readAll()).split('\n', Qt::SkipEmptyParts);
    const QStringList unserved = Server::Service(":memory:", {}).unserved();
    // The two loops together demand equal sets: this one catches an operation that stopped being
    // served, the next one a list entry that is out of date.
    for (const QString& address : unserved)
        EXPECT_TRUE(listed.contains(address)) << address << " has lost its rules";
    for (const QString& address : listed)
        EXPECT_TRUE(unserved.contains(address)) << address << " is served: take it off server/resources/unserved.txt";
}

TEST(Server, ASessionSurvivesARestart) {
    TestServer server;
    TestClient client = TestClient::guest(server);
    // The quote, semicolon and dashes would break an SQL statement glued together from text, so
    // reading the name back unchanged also shows that it is handled as data.
    client.call(Login::UserInfoCompleteReq{.nickname = "O'Mia;--"});
    server.restart();
    EXPECT_EQ(*client.account()->memberItem->nickname, "O'Mia;--");
}

TEST(Server, OnlyADevelopmentServerTrustsAProviderAndRunsTheTestersConsole) {
    for (const bool isDevelopment : {true, false}) {
        SCOPED_TRACE(isDevelopment ? "development" : "not development");
        Server::Service service(":memory:", {}, isDevelopment);
        QByteArray token;
        int requests = 0;
        const auto call = [&]<class Req>(const Req& request) {
            // The count gives each call an id of its own, so no call repeats the id of an earlier
            // one.
            const QByteArray id = QByteArray::number(++requests);
            const auto reply = service.answer(
                {{.path = TestServer::pathOf(Req::operation), .body = serialize(request)}, true, token, id});
            // A reply carries a token only when there is one to set; otherwise the current one
            // stays in use.
            token = reply.sessionToken.value_or(token);
            typename Req::Answer ack;
            EXPECT_TRUE(deserialize(reply.page.body, ack));
            return ack;
        };
        const auto google = call(Login::AuthenticationReq{.deviceID = "device",
                                                          .loginType = LoginType::Google,
                                                          .accessToken = "Google:Alex",
                                                          .authType = Login::AuthenticationType::AccountCreate});
        EXPECT_EQ(*google.result,
                  isDevelopment ? PacketResult::Authentication::Success : PacketResult::Authentication::Fail);
        // The Google login fails in the second round, so a guest login gives both rounds an
        // account that can earn rubies.
        call(Login::AuthenticationReq{.deviceID = "device", .loginType = LoginType::Guest});
        const int rubies = call(Etc::AdRewardRubyReq{}).Coin;
        EXPECT_EQ(call(Etc::QACommandReq{.functionName = "AddRuby"}).errorMessage->isEmpty(), isDevelopment);
        // The second reward adds 1 in both rounds. If the first left 10 rubies, a development
        // server gives 10 + 100 + 1 = 111, and the other, which answered the command with an error
        // message, gives 11.
        EXPECT_EQ(call(Etc::AdRewardRubyReq{}).Coin, rubies + 1 + (isDevelopment ? 100 : 0));
    }
}

// A mail that the disk refuses, even only as its last bytes leave the buffer, fails the request and leaves no cut
// mail in the outbox.
TEST(Server, AMailThatAFullDiskRefusesFailsAndLeavesNoCutMail) {
    const QTemporaryDir folder;
    ASSERT_TRUE(DataFolder::set(folder.path()));
    Server::Service service(":memory:", {});
    QByteArray token;
    int requests = 0;
    const auto post = [&]<class Req>(const Req& request) {
        const Server::Service::Reply reply =
            service.answer({{.path = TestServer::pathOf(Req::operation), .body = serialize(request)},
                            true,
                            token,
                            QByteArray::number(++requests)});
        token = reply.sessionToken.value_or(token);
        return reply.status;
    };
    post(Login::AuthenticationReq{.deviceID = "device", .loginType = LoginType::Guest});
    // Gives the account the address that the password mail below is requested for.
    post(Login::EmailUserCreateReq{.email = "mia@example.com", .password = "digest", .setting = true});

    // The lambda is called at once and confines the full disk to this one request: the guard is
    // destroyed on return, after the status has been obtained.
    const Server::Status mailed = [&] {
        const FullDisk full;
        return post(Login::TempPasswordMailReq{.email = "mia@example.com"});
    }();
    EXPECT_EQ(mailed, Server::Status::Failed);
    // entryList is also empty for a folder that does not exist, so an outbox that was never
    // created passes as well.
    EXPECT_THAT(QDir(folder.filePath("outbox")).entryList(QDir::Files), testing::IsEmpty());
}

// A read that found its session due to be marked wrote only the mark: the next read, whose mark is not due, runs beside
// the writers and does not wait for one that holds the database.
TEST(Server, AReadThatOnlyMarkedItsSessionStaysBesideTheWriters) {
    // The database is a file because a second connection has to open the same one further down; a
    // plain ":memory:" database belongs to a single connection.
    const QTemporaryDir folder;
    const QString path = folder.filePath("lumora.db");
    Server::Service service(path, {});
    // The clock is set to a chosen moment, so that the test and not the real time decides when the
    // mark is due.
    WallClock::set(QDateTime(QDate(2026, 5, 4), QTime(12, 0), Qt::UTC));
    QByteArray token;
    const auto post = [&]<class Req>(const Req& request) {
        const auto reply =
            service.answer({{.path = TestServer::pathOf(Req::operation), .body = serialize(request)}, true, token, {}});
        token = reply.sessionToken.value_or(token);
        return reply.status;
    };
    post(Login::AuthenticationReq{.deviceID = "device", .loginType = LoginType::Guest});
    ASSERT_EQ(post(Etc::UserItemListReq{}), Server::Status::Ok);
    WallClock::advance(61);
    ASSERT_EQ(post(Etc::UserItemListReq{}), Server::Status::Ok) << "the mark due";

    Server::Database other(path);
    // Held in an optional so that the transaction can be ended at a chosen point rather than at
    // the end of the scope.
    std::optional<Server::Transaction> writing(std::in_place, other);
    // The explicit policy forces a second thread. A deferred task would not start until get(), and
    // wait_for would never report it ready. The clock has not moved since the last read, so no
    // mark is due.
    auto read = std::async(std::launch::async, [&] { return post(Etc::UserItemListReq{}); });
    const bool isAnsweredMeanwhile = read.wait_for(3s) == std::future_status::ready;
    // The outcome is already recorded, so the writer can let go. This must come before get(),
    // which would otherwise wait for a read that may itself be waiting for this transaction.
    writing.reset();
    EXPECT_EQ(read.get(), Server::Status::Ok);
    EXPECT_TRUE(isAnsweredMeanwhile) << "the read waited for the writers";
    // Keeps later tests in this process from running at the date set above.
    WallClock::set(QDateTime::currentDateTimeUtc());
}

TEST(Server, NamesTheDataFolderThatItCannotCreate) {
    const QTemporaryDir folder;
    QFile file(folder.filePath("notes.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QProcess server;
    // The path asks for a folder beneath a plain file, which no user can create whatever their
    // permissions. The program is expected beside the test binary.
    server.start(QCoreApplication::applicationDirPath() + "/lumora-server", {"--data", file.fileName() + "/server"});
    // Must precede reading the exit code. A server that started normally would keep running, and
    // this wait would time out and fail the test.
    ASSERT_TRUE(server.waitForFinished());
    EXPECT_EQ(server.exitCode(), EXIT_FAILURE);
    EXPECT_THAT(server.readAllStandardError().toStdString(),
                testing::HasSubstr(("the data folder " + file.fileName() + "/server cannot be created").toStdString()));
}

TEST(Server, ContentIsServedWithItsTypeAndInRanges) {
    TestServer server;
    const QString path = "/content/LumoraEnglish/Videos/EverydayLife_15/lecture.m3u8";
    EXPECT_EQ(server.request(path).type, "application/vnd.apple.mpegurl");
    // Range positions count from 0 and include both ends, so 1-6 is six bytes: the opening
    // "#EXTM3U" without its "#".
    const auto part = server.request(path, {}, {{"Range", "bytes=1-6"}});
    EXPECT_EQ(part.status, 206);
    EXPECT_EQ(part.body, "EXTM3U");

    // Climbing out plainly or percent-encoded, an absolute path after a double slash, a folder and
    // an empty name all get the same 404.
    for (const char* outside : {"/content/../build.ninja", "/content/%2e%2e/build.ninja", "/content//etc/passwd",
                                "/content/LumoraEnglish", "/content/"})
        EXPECT_EQ(server.request(outside).status, 404) << outside;
}

TEST(Server, ALinkDoesNotLeadOutOfTheContentFolder) {
    const QTemporaryDir folder;
    // The requested name holds no "..", so the path text alone looks harmless; it is the link's
    // target that lies outside the folder.
    ASSERT_TRUE(QFile::link("/etc/passwd", folder.filePath("link.txt")));
    EXPECT_FALSE(Server::readContentFile(folder.path(), "link.txt"));
}

TEST(Database, MigratesOnceAndUndoesAnUnfinishedTransaction) {
    Server::Database db(":memory:");
    db.migrate("Scores", {"CREATE TABLE scores (name TEXT)"});
    db.run("INSERT INTO scores VALUES (?)", "Mia");
    // The first step is already applied, so just the second runs: creating the table again would
    // fail. Mia's row survives and takes the default score 7.
    db.migrate("Scores", {"CREATE TABLE scores (name TEXT)", "ALTER TABLE scores ADD score INTEGER DEFAULT 7"});
    {
        // Leaves its scope without a commit, and its destructor brings the deleted row back.
        const Server::Transaction unfinished(db);
        db.run("DELETE FROM scores");
    }
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template types.
    EXPECT_THAT((db.rows<QString, int>("SELECT * FROM scores")), testing::ElementsAre(std::tuple(QString("Mia"), 7)));
    // Two steps are applied by now, so a list of one is shorter than what the database has been
    // through and is refused.
    EXPECT_THROW(db.migrate("Scores", {"CREATE TABLE scores (name TEXT)"}), Server::DatabaseError);
}

} // namespace
