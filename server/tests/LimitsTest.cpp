#include "core/Util.h"
#include "protocol/Etc.h"
#include "protocol/Log.h"
#include "protocol/Login.h"
#include "protocol/PacketResult.h"
#include "protocol/Store.h"
#include "protocol/StudyGroup.h"
#include "protocol/User.h"
#include "server/Database.h"
#include "support/TestServer.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <functional>
#include <thread>

namespace {

using namespace ThPacket;
using namespace ThPacket::Login;
using namespace std::chrono_literals;

const QString Email = "mia_lee@example.com";

/// Mia has an e-mail account; her password is "secret".
TestClient withEmailAccount(const TestServer& server) {
    TestClient mia = TestClient::guest(server, "mia");
    mia.call(EmailUserCreateReq{.email = Email, .password = Util::GetMd5Hash("secret"), .setting = true});
    return mia;
}

AuthenticationReq emailSignIn(const QString& password, const QString& device = "device") {
    return {.deviceID = device, .loginType = LoginType::Email, .accessToken = Email + '_' + Util::GetMd5Hash(password)};
}

TEST(Limits, AnAddressMakesOnlySoManyAccountsAndLinksAndGuessesOnlySoOften) {
    TestServer server;
    server.setLimited(true);
    withEmailAccount(server); // one new account
    const auto newGuest = [&](int number) {
        return TestClient(server).statusOf(
            AuthenticationReq{.deviceID = "guest" + QString::number(number), .loginType = LoginType::Guest});
    };
    for (int guest = 1; guest < 10; ++guest)
        EXPECT_EQ(newGuest(guest), 200) << guest;
    EXPECT_EQ(newGuest(10), 429);
    EXPECT_EQ(newGuest(1), 200) << "an account that is there already is signed in to";

    // Ten wrong passwords are allowed at once, and one more every six seconds. Each costs its hashing, which a busy
    // machine makes slow, so the guesses go on until one is refused, and the count allows for the time they took.
    TestClient stranger(server);
    for (int again = 0; again < 12; ++again)
        EXPECT_EQ(stranger.statusOf(emailSignIn("secret")), 200) << "the right password costs no guess";
    QElapsedTimer guessing;
    guessing.start();
    int wrong = 0;
    while (wrong < 40 && stranger.statusOf(emailSignIn("guess" + QString::number(wrong))) == 200)
        ++wrong;
    EXPECT_GE(wrong, 10);
    EXPECT_LE(wrong, 10 + guessing.elapsed() / 6000 + 1) << "in " << guessing.elapsed() << " ms";
    EXPECT_EQ(stranger.statusOf(emailSignIn("secret")), 429) << "even the right password, until some time has passed";

    const auto post = [&](const QByteArray& link) { return server.request("/services/links/", link).status; };
    for (int again = 0; again < 5; ++again)
        EXPECT_EQ(post("lumora://quest/0"), 200) << "a link made once costs once";
    for (int link = 0; link < 30; ++link)
        EXPECT_EQ(post("lumora://quest/" + QByteArray::number(link)), 200);
    EXPECT_EQ(post("lumora://quest/more"), 429);
}

/// Whoever is not signed in may send a log, but one far larger than the game's is refused unread, and nothing kept.
TEST(Limits, AnOperationOpenToAnyoneTakesABoundedBody) {
    TestServer server;
    TestClient stranger(server);
    const auto log = [&](qsizetype length) {
        return stranger.statusOf(Log::ClientLogNtf{.message = QString(length, 'x'), .stackTrace = QString()});
    };
    EXPECT_EQ(log(60'000), 200) << "as long as the game's own";
    EXPECT_EQ(log(300'000), 413);
    EXPECT_EQ(log(4'000'000), 413);
    EXPECT_EQ(*server.db().value<int>("SELECT count(*) FROM logs"), 1);
    EXPECT_EQ(stranger.statusOf(CheckDeviceIDReq{.deviceID = QString(300'000, 'd')}), 413);
}

/// A learner's photo and a group's mark may be as large as the game's tallest picture even when nothing in it
/// compresses, 256 by 2048 pixels of 16-bit colour and alpha, but not much more: every client that shows them downloads
/// them. A refused picture keeps the one before.
TEST(Limits, APhotoAndAGroupsMarkAreBoundedAboveTheGamesLargestPicture) {
    TestServer server;
    TestClient mia = TestClient::guest(server);
    server.db().run("UPDATE learners SET gold_keys = 100");
    ASSERT_EQ(mia.call(StudyGroup::StudyGroupCreateReq{.groupName = QString("Owls")}).result,
              PacketResult::StudyGroupCreate::Success);
    const QByteArray signature("\x89PNG\r\n\x1A\n");
    const auto png = [&](int size) { return signature + QByteArray(size - signature.size(), 'p'); };
    struct Picture {
        const char* name;
        std::function<int(const QByteArray&)> upload;
        std::function<int()> kept, version;
    };
    const std::array pictures{
        Picture{"photo", [&](const QByteArray& png) { return mia.statusOf(User::PhotoUploadNtf{.photo = png}); },
                [&] {
                    return server.db()
                        .value<int>(
                            "SELECT length(png) FROM photos WHERE learner_id NOT IN (SELECT learner_id FROM society)")
                        .value_or(0);
                },
                [&] { return int(*mia.account()->memberItem->photoVersion); }},
        Picture{
            "mark",
            [&](const QByteArray& png) { return mia.statusOf(StudyGroup::StudyGroupMarkUploadNtf{.mark = png}); },
            [&] {
                return server.db().value<int>("SELECT length(mark) FROM study_groups WHERE name = 'Owls'").value_or(0);
            },
            [&] { return *server.db().value<int>("SELECT photo_version FROM study_groups WHERE name = 'Owls'"); }}};
    const int gamesLargest = 256 * 2048 * 8 + 2048 + 100'000; // a filter byte a row, and room to spare
    constexpr int Bound = 5 << 20;
    struct Case {
        QByteArray bytes;
        int status;
    };
    const std::array cases{Case{png(gamesLargest), 200}, Case{png(Bound), 200}, Case{png(Bound + 1), 413},
                           Case{png(8'000'000), 413}, Case{"GIF89a", 400}};
    for (const Picture& picture : pictures) {
        int kept = 0;
        for (const auto& [bytes, status] : cases) {
            const qsizetype size = bytes.size();
            const int version = picture.version();
            EXPECT_EQ(picture.upload(bytes), status) << picture.name << " of " << size;
            if (status == 200)
                kept = int(size);
            EXPECT_EQ(picture.kept(), kept) << picture.name << " of " << size;
            EXPECT_EQ(picture.version(), version + (status == 200 ? 1 : 0)) << picture.name << " of " << size;
        }
    }
}

/// Confirming the password before changing it is a guess as signing in is: the right one costs nothing, and wrong ones
/// only so many.
TEST(Limits, WrongPasswordsConfirmedBeforeAChangeAreGuessesAsAtSignIn) {
    TestServer server;
    server.setLimited(true);
    TestClient mia = withEmailAccount(server);
    const auto confirm = [&](const QString& password) {
        return mia.statusOf(EmailAddressReq{.password = Util::GetMd5Hash(password)});
    };
    for (int again = 0; again < 12; ++again)
        EXPECT_EQ(confirm("secret"), 200) << "the right password costs no guess";
    QElapsedTimer guessing;
    guessing.start();
    int wrong = 0;
    while (wrong < 40 && confirm("guess" + QString::number(wrong)) == 200)
        ++wrong;
    EXPECT_GE(wrong, 10);
    EXPECT_LE(wrong, 10 + guessing.elapsed() / 6000 + 1) << "in " << guessing.elapsed() << " ms";
}

/// Guesses sent at once from one address are each counted before their password is tried, so that they cannot all
/// find the last allowance left. The first ten at most are tried; one comes back every six seconds.
TEST(Limits, WrongPasswordsSentAtOnceGetNoMoreTriesThanOneAfterAnother) {
    TestServer server;
    server.setLimited(true);
    withEmailAccount(server);
    QElapsedTimer guessing;
    guessing.start();
    std::atomic<int> tried = 0;
    std::atomic<int> refused = 0;
    {
        std::vector<std::jthread> guessers;
        for (int guess = 0; guess < 30; ++guess) {
            guessers.emplace_back([&, guess] {
                const int status = TestClient(server).statusOf(emailSignIn("guess" + QString::number(guess)));
                ++(status == 200 ? tried : refused);
            });
        }
    }
    EXPECT_EQ(tried + refused, 30);
    EXPECT_GE(tried, 10);
    EXPECT_LE(tried, 10 + guessing.elapsed() / 6000 + 1) << "in " << guessing.elapsed() << " ms";
}

TEST(Limits, ASessionEndsAfterAMonthWithoutUse) {
    TestServer server;
    server.setClock(QDateTime({2026, 3, 2}, {12, 0}, Qt::UTC));
    TestClient mia = TestClient::guest(server);
    for (int month = 0; month < 3; ++month) {
        server.advanceClock(29 * 24 * 3600);
        EXPECT_EQ(mia.statusOf(Etc::UserItemListReq{}), 200) << "used within a month";
    }
    server.advanceClock(31 * 24 * 3600);
    EXPECT_EQ(mia.statusOf(Etc::UserItemListReq{}), 401);
    EXPECT_EQ(mia.statusOf(AuthenticationReq{.deviceID = QString("device"), .loginType = LoginType::Guest}), 200);
    EXPECT_EQ(mia.statusOf(Etc::UserItemListReq{}), 200) << "signed in again";
}

TEST(Limits, AddressesAreTheServersOwnAndALinkIsPlain) {
    TestServer server;
    const auto table = server.request(TestServer::pathOf(Operator::TableDataReq), serialize(Etc::TableDataReq{}),
                                      {{"Host", "evil.example"}, {"Idempotency-Key", "1"}});
    Etc::TableDataAck ack;
    TestServer::read(table.body, ack);
    EXPECT_FALSE(ack.courseJson->contains("evil.example"));
    EXPECT_TRUE(ack.courseJson->contains(QUrl(server.url()).authority())) << ack.courseJson->left(300).toStdString();

    for (const QByteArray& link : {QByteArray("lumora://a\r\nSet-Cookie: x"), QByteArray("lumora://a\"b"),
                                   QByteArray("lumora://a'b"), QByteArray("lumora://a b")})
        EXPECT_EQ(server.request("/services/links/", link).status, 400) << link.toStdString();
    const auto made = server.request("/services/links/", "lumora://quest/1");
    ASSERT_EQ(made.status, 200);
    EXPECT_EQ(server.request("/services/links/" + made.body).status, 302);
    EXPECT_EQ(server.request("/services/links/000000000000").status, 404);
}

/// Within which 99 in a hundred trivial requests are answered.
double p99Milliseconds(TestClient& client) {
    constexpr int Requests = 200;
    QList<double> times;
    for (int request = 0; request < Requests; ++request) {
        QElapsedTimer timer;
        timer.start();
        client.call(CheckDeviceIDReq{.deviceID = QString("quick")});
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::ranges::sort(times);
    return times[Requests - Requests / 100 - 1];
}

/// The middle of the times that a learner's writes take, each a trivial one.
qint64 medianWriteMilliseconds(TestClient& learner) {
    QList<qint64> times;
    for (int write = 0; write < 30; ++write) {
        QElapsedTimer timer;
        timer.start();
        learner.call(Etc::CommonFlagUpdateNtf{.key = QString("quick"), .value = write % 2 == 0});
        times.append(timer.elapsed());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// Eight clients that sign in over and over with that password, each on a thread and a device of its own, so that each
/// keeps its session, from construction until they go, which is once each is under way. They are only the load: their
/// hashing runs at a lower priority than requests, so on a machine busy with other work one may take longer than a
/// client waits, and its answer does not matter.
class SignInLoops {
public:
    /// With `minuteBetween`, the server's clock moves on a minute before each sign-in, so that each comes with a
    /// session that is due to be marked as used.
    SignInLoops(TestServer& server, const QString& password, bool minuteBetween = false) {
        m_loops.reserve(Count);
        for (int loop = 0; loop < Count; ++loop) {
            m_loops.emplace_back([&server, password, loop, minuteBetween, this] {
                TestClient client(server);
                while (!m_isDone) {
                    if (minuteBetween)
                        server.advanceClock(61);
                    client.statusOf(emailSignIn(password, "device" + QString::number(loop)));
                    ++m_signIns;
                }
            });
        }
        while (m_signIns < Count)
            std::this_thread::sleep_for(10ms);
    }
    ~SignInLoops() { m_isDone = true; }
    SignInLoops(const SignInLoops&) = delete;
    SignInLoops& operator=(const SignInLoops&) = delete;

private:
    static constexpr int Count = 8;
    std::atomic<bool> m_isDone = false;
    std::atomic<int> m_signIns = 0;
    std::vector<std::jthread> m_loops; ///< Last, so that they are joined first.
};

// A wrong password costs tens of milliseconds of hashing; eight loops of them, had they held up the rest, would put
// a trivial request's 99th percentile near a second. The bounds allow for a machine busy with other work: beside
// the other tests, the eight hashing loops alone can keep a trivial request waiting for a core some tens of
// milliseconds.
TEST(Concurrency, WrongPasswordsHoldUpNoOtherRequest) {
    TestServer server;
    withEmailAccount(server);
    TestClient quick(server);
    const double alone = p99Milliseconds(quick);
    const SignInLoops guessers(server, "wrong");
    EXPECT_LT(p99Milliseconds(quick), 100 + 2 * alone) << "alone: " << alone << " ms";
}

TEST(Concurrency, SignInsHashTheirPasswordsOutsideTheWritersTurn) {
    TestServer server;
    withEmailAccount(server);
    TestClient(server).call(emailSignIn("secret")); // a sign-in writes, and so will the next ones
    TestClient ben = TestClient::guest(server, "ben");
    const qint64 alone = medianWriteMilliseconds(ben);
    {
        const SignInLoops signers(server, "secret");
        EXPECT_LT(medianWriteMilliseconds(ben), 30 + 2 * alone)
            << "another learner's write waited for the hashing; alone: " << alone << " ms";
    }
    const SignInLoops staleSigners(server, "secret", true);
    EXPECT_LT(medianWriteMilliseconds(ben), 30 + 2 * alone)
        << "another learner's write waited for the hashing of a sign-in whose session was due to be marked; alone: "
        << alone << " ms";
}

TEST(Concurrency, PurchasesSentTogetherSpendOnlyWhatThereIs) {
    TestServer server;
    TestClient mia = TestClient::guest(server);
    server.db().run("UPDATE learners SET rubies = 500, gold_keys = 0");
    std::vector<std::jthread> buyers;
    buyers.reserve(40);
    for (int buyer = 0; buyer < 40; ++buyer)
        buyers.emplace_back([&] { TestClient(mia).call(Store::ExchangeCoinToGoldKeyReq{.exchangeCoin = 50}); });
    buyers.clear();
    const auto account = mia.account();
    EXPECT_EQ(account->coin, 0);
    EXPECT_EQ(account->goldKey, 10 * 10);
}

} // namespace
