/*
 * Runs a server of its own for each test and talks to it as devices do, to check how accounts are
 * made, linked, signed in, restricted and removed, and how the settings, names and rewards tied to
 * them are kept. A TestClient carries one session; several of them on one server stand for several
 * devices or learners. Tests look into the database or the data folder where no answer would show
 * the effect, and write to it to set up a state that requests alone would not give. Those that
 * depend on time set the server's clock before the first client arrives and then move it by hand.
 */
#include "core/ObjectIdUtil.h"
#include "core/Util.h"
#include "protocol/Answering.h"
#include "protocol/Contents.h"
#include "protocol/Etc.h"
#include "protocol/Log.h"
#include "protocol/Login.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/StudyMember.h"
#include "protocol/User.h"
#include "server/accounts/Items.h"
#include "server/accounts/Secrets.h"
#include "server/tests/Learners.h"
#include "support/Printers.h"
#include "support/TestServer.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>

namespace {

using namespace ThPacket;
using namespace ThPacket::Login;
using PacketResult::Authentication;
using PacketResult::EmailUserCreate;

// The address holds an underscore on purpose worth keeping: signIn joins address and digest with
// the same character, so the two can only be told apart at the last one.
const QString Email = "mia_lee@example.com";
const QDateTime Noon({2026, 3, 2}, {12, 0}, Qt::UTC);

// The fixture is built anew for each test, so learners are numbered from 1 in the order in which
// the test creates them. Some tests rely on that when they write rows for learner 1 or 2.
class Accounts : public testing::Test {
protected:
    // Requests carry this hash in place of the password, both when an address is linked and when
    // it signs in, so the two sides agree only if both go through here.
    static QString digest(const QString& password) { return Util::GetMd5Hash(password); }
    static QByteArray guidOf(TestClient& client) { return client.account()->memberItem->userGUID; }

    // Signs in over the client's own session. The default device is the one that lastLoginType
    // asks about; pass another where the device's history matters.
    static Authentication signIn(TestClient& client, const QString& password, const QString& device = "device") {
        const QString token = Email + '_' + digest(password);
        return client.call(AuthenticationReq{.deviceID = device, .loginType = LoginType::Email, .accessToken = token})
            .result;
    }

    // The `setting` flag ties the address to the account that is signed in, where a request
    // without it makes an account of its own. The password is "secret" throughout, which the tests
    // repeat when they sign in.
    static EmailUserCreate linkEmail(TestClient& client, const QString& email = Email) {
        return client.call(EmailUserCreateReq{.email = email, .password = digest("secret"), .setting = true}).result;
    }

    /// Has a temporary password mailed, and reads it.
    QString mailPassword(TestClient& client) {
        // The client has to be signed in as the owner of the address, since the mail's file is
        // named after that learner's guid. The password is the last line; without the trim, a
        // newline at the end would make the last part empty.
        EXPECT_TRUE(*client.call(TempPasswordMailReq{.email = Email}).sendSuccess);
        QFile mail(server.dataFolder() + "/outbox/" + guidOf(client).toHex() + ".eml");
        EXPECT_TRUE(mail.open(QIODevice::ReadOnly));
        return mail.readAll().trimmed().split('\n').last();
    }

    // A fresh client without a session asks, so the answer can rest on the device's id alone.
    LoginType lastLoginType() { return TestClient(server).call(CheckDeviceIDReq{.deviceID = "device"}).loginType; }

    TestServer server;
};

// The same device id leads back to the same account, and another id to another account.
TEST_F(Accounts, ANewDeviceGetsAGuestAccountAndFindsItAgain) {
    server.setClock(Noon);
    EXPECT_EQ(lastLoginType(), LoginType::Guest);
    TestClient mia = TestClient::guest(server);
    // The guid carries its moment of creation, so this shows that it was made by the server's
    // clock and not by the machine's.
    EXPECT_EQ(ObjectIdUtil::GetCreationTime(guidOf(mia)), Noon);
    EXPECT_GT(*mia.account()->goldKey, 0);
    // A mark left on the account: the second session of this device finds TravelWords again, while
    // the other device still has the course that an account starts with.
    mia.call(ContentsInfoReq{.contentsType = ContentsType::TravelWords});

    TestClient again = TestClient::guest(server);
    TestClient other = TestClient::guest(server, "other");
    EXPECT_EQ(*again.account()->lastContentsType, ContentsType::TravelWords);
    EXPECT_EQ(*other.account()->lastContentsType, ContentsType::EverydayLife);
}

// Follows one device through linking, signing out, a new guest and signing in again. The order
// counts: the new guest appears while the linked account is signed out, and must not be given it.
TEST_F(Accounts, ALinkedAccountNeedsItsPasswordAfterSigningOut) {
    TestClient mia = TestClient::guest(server);
    const QByteArray guid = guidOf(mia);
    // A refused address links nothing, so the next call can still link the right one.
    EXPECT_EQ(linkEmail(mia, "mia@nowhere"), EmailUserCreate::InvalidEmail);
    ASSERT_EQ(linkEmail(mia), EmailUserCreate::Success);
    EXPECT_TRUE(*mia.call(AccountSocialLoginInfoReq{}).email);

    // The copy keeps the cookie that the logout takes from the original. It answers 401 only if
    // the server ends the session itself, and not merely the client's hold on it.
    TestClient stolenCookie = mia;
    mia.call(UserLogoutNtf{});
    EXPECT_EQ(stolenCookie.statusOf(AccountDataReq{}), 401);
    // None and not Guest: after the logout the device leads to no account, which is why the next
    // guest on it is somebody new.
    EXPECT_EQ(lastLoginType(), LoginType::None);
    TestClient nextGuest = TestClient::guest(server);
    EXPECT_NE(guidOf(nextGuest), guid);
    // Addresses are compared without regard to case, so capitals do not get round the rule of one
    // account for each address.
    EXPECT_EQ(linkEmail(nextGuest, Email.toUpper()), EmailUserCreate::ExistEmail);

    EXPECT_EQ(signIn(mia, "wrong"), Authentication::IdPasswordDifferent);
    // A failed sign-in opens no session. The client stays signed out until the right password
    // comes.
    EXPECT_EQ(mia.statusOf(AccountDataReq{}), 401);
    EXPECT_EQ(signIn(mia, "secret"), Authentication::Success);
    EXPECT_EQ(guidOf(mia), guid);
    EXPECT_EQ(lastLoginType(), LoginType::Email);
}

// The language of the cards' meanings is settled by the country given at sign-in: Korean for
// Korea, English for the other two, Japan included.
TEST_F(Accounts, AnAccountMadeOnTheEmailFormExplainsItsCardsByTheCountryOfItsFirstSignIn) {
    const std::pair<CountryType, LanguageType> cases[] = {{CountryType::Global, LanguageType::English},
                                                          {CountryType::Japan, LanguageType::English},
                                                          {CountryType::Korea, LanguageType::Korean}};
    for (const auto& [country, meanings] : cases) {
        // All three cases share one server, so each needs an address of its own; the country's
        // number makes it.
        const QString email = QString("learner%1@example.com").arg(int(country));
        TestClient device(server);
        // No `setting` here and no session: the request makes the account itself instead of
        // linking a guest's.
        ASSERT_EQ(device.call(EmailUserCreateReq{.email = email, .password = digest("secret")}).result,
                  EmailUserCreate::Success);
        ASSERT_EQ(device
                      .call(AuthenticationReq{.loginType = LoginType::Email,
                                              .accessToken = email + '_' + digest("secret"),
                                              .countryType = country})
                      .result,
                  Authentication::Success);
        AccountDataAck account;
        // The account travels as a packed block inside the answer and has to be unpacked before
        // its fields can be read.
        ProtocolUtil(device.call(AccountDataReq{.countryType = country}).accountData).GetAccountDataAck(account);
        EXPECT_EQ(*account.contentsLanguageType, meanings) << enumName(country);
    }
}

// Signing out parts the account from the device that signs out and from no other. The tablet signs
// in under the id "device", so the phone's own tie to the account stands.
TEST_F(Accounts, SigningOutElsewhereLeavesTheFirstDeviceItsAccount) {
    TestClient phone = TestClient::guest(server, "phone");
    const QByteArray guid = guidOf(phone);
    linkEmail(phone);

    TestClient tablet(server);
    ASSERT_EQ(signIn(tablet, "secret"), Authentication::Success);
    tablet.call(UserLogoutNtf{});

    TestClient phoneAgain = TestClient::guest(server, "phone");
    EXPECT_EQ(guidOf(phoneAgain), guid);
}

// The password is checked where it is kept: no answer holds a digest that its request did not bring.
TEST_F(Accounts, ThePasswordIsConfirmedInAnySessionAndNeitherSentOutNorKeptInAFile) {
    TestClient mia = TestClient::guest(server, "phone");
    const QByteArray guid = guidOf(mia);
    // The server returns the digest when it is the right one, so an answer equal to what was sent
    // means yes. A wrong password must bring back something else.
    const auto confirms = [](TestClient& client, const QString& password) {
        return *client.call(EmailAddressReq{.password = digest(password)}).password == digest(password);
    };
    EXPECT_FALSE(confirms(mia, "secret")) << "no address yet";
    linkEmail(mia);
    EXPECT_EQ(*mia.call(EmailAddressReq{}).email, Email);
    // Asked without a password, the server gives the address but an empty password, so the digest
    // cannot be read out by leaving the field unset.
    EXPECT_EQ(*mia.call(EmailAddressReq{}).password, "");

    TestClient back = TestClient::guest(server, "phone");
    EXPECT_EQ(guidOf(back), guid);
    EXPECT_TRUE(confirms(back, "secret")) << "the guest who came back, not signed in by address";
    EXPECT_FALSE(confirms(back, "Secret"));
    const QString mailed = mailPassword(back);
    EXPECT_TRUE(confirms(back, mailed)) << "the mailed password, while it lasts";
    // The session and the password both outlive a restart, so neither is held in memory alone.
    server.restart();
    EXPECT_TRUE(confirms(back, "secret"));

    // The server is stopped first, so that the files are read at rest.
    server.stop();
    for (QDirIterator files(server.dataFolder(), QDir::Files); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(digest("secret").toLatin1())) << file.fileName();
    }
}

TEST_F(Accounts, AMailedPasswordWorksUntilANewOneIsChosen) {
    TestClient mia = TestClient::guest(server);
    // No account has the address yet, so nothing is sent. The same request succeeds once it is
    // linked.
    EXPECT_FALSE(*mia.call(TempPasswordMailReq{.email = Email}).sendSuccess);
    linkEmail(mia);
    const QString mailed = mailPassword(mia);

    EXPECT_EQ(signIn(mia, mailed), Authentication::Success);
    // The shift binds tighter than the `&`, so this tests the one bit of that flag. It is set
    // because the sign-in used the mailed password.
    EXPECT_TRUE(mia.account()->userInfoExFlag & 1 << int(UserInfoExFlag::NeedChangePasword));
    mia.call(User::ChangePasswordNtf{.password = digest("new")});
    // Choosing a password ends both earlier ones, the mailed and the old, and only then is "new"
    // tried.
    EXPECT_EQ(signIn(mia, mailed), Authentication::IdPasswordDifferent);
    EXPECT_EQ(signIn(mia, "secret"), Authentication::IdPasswordDifferent);
    EXPECT_EQ(signIn(mia, "new"), Authentication::Success);
}

// Anyone may have a password mailed to another's address, so it must not open the account for ever.
TEST_F(Accounts, AMailedPasswordEndsAfterADayOrOnceTheOldOneIsUsed) {
    server.setClock(Noon);
    TestClient mia = TestClient::guest(server);
    linkEmail(mia);

    const QString forgotten = mailPassword(mia);
    // Exactly one day: the limit itself is already too late.
    server.advanceClock(24 * 3600);
    EXPECT_EQ(signIn(mia, forgotten), Authentication::IdPasswordDifferent);

    // The second way to end it: a sign-in with the old password shows that the mailed one is not
    // needed, and takes back the flag that asks for a change as well.
    const QString unasked = mailPassword(mia);
    EXPECT_EQ(signIn(mia, "secret"), Authentication::Success);
    EXPECT_EQ(signIn(mia, unasked), Authentication::IdPasswordDifferent);
    EXPECT_FALSE(mia.account()->userInfoExFlag & 1 << int(UserInfoExFlag::NeedChangePasword));
}

// A request undone after its mail was written would leave a password in the mail that nothing stored.
TEST_F(Accounts, APasswordIsMailedOnlyOnceItIsStored) {
    TestClient mia = TestClient::guest(server);
    linkEmail(mia);
    // The trigger refuses the row that records the answer, so the request fails after its own work
    // is done and everything it stored is rolled back. That is the moment at which a mail sent too
    // early would give itself away.
    server.db().run("CREATE TRIGGER undone BEFORE INSERT ON answered_requests BEGIN SELECT RAISE(ABORT, 'no'); END");
    const QByteArray ask = serialize(TempPasswordMailReq{.email = Email});
    // The third argument is the request's id, which lets the server recognise a repeat.
    EXPECT_EQ(mia.post(Operator::TempPasswordMailReq, ask, "undone").status, 500);
    EXPECT_TRUE(QDir(server.dataFolder() + "/outbox").entryList(QDir::Files).isEmpty());
    // The rollback has to take the temporary hash with it, or the account would accept a password
    // that nobody was sent.
    EXPECT_FALSE(server.db().exists("SELECT 1 FROM identities WHERE temporary_hash IS NOT NULL"));

    // With the trigger gone the same request goes through, which shows that the trigger alone made
    // it fail.
    server.db().run("DROP TRIGGER undone");
    EXPECT_EQ(signIn(mia, mailPassword(mia)), Authentication::Success);
}

// A mail that cannot be written fails the request; its repeat must try again, not tell of a mail that was never put.
TEST_F(Accounts, AMailThatCouldNotBeWrittenIsTriedAgainOnTheRepeat) {
    TestClient mia = TestClient::guest(server);
    linkEmail(mia);
    TestClient stranger(server);
    const QString mail = server.dataFolder() + "/outbox/" + guidOf(mia).toHex() + ".eml";
    const QByteArray ask = serialize(TempPasswordMailReq{.email = Email});
    // Both ways are tried, since the request may come with a session or without one. The mail goes
    // to mia's address in either case, so the file is the same.
    for (TestClient* asking : {&mia, &stranger}) {
        SCOPED_TRACE(asking == &mia ? "signed in" : "signed out");
        // The first round leaves a mail under this name, and a folder cannot be made where a file
        // lies.
        QFile::remove(mail);
        // A folder bearing the mail's file name, with another inside so that it is not empty,
        // makes the writing fail.
        ASSERT_TRUE(QDir().mkpath(mail + "/in the way"));
        // Each asker has an id of their own, so the second round cannot be taken for a repeat of
        // the first.
        const QByteArray id = asking == &mia ? "mia's" : "stranger's";
        EXPECT_EQ(asking->post(Operator::TempPasswordMailReq, ask, id).status, 500);
        // The repeat with the same id fails as well: the first failure must not have been recorded
        // as an answer to be given again.
        EXPECT_EQ(asking->post(Operator::TempPasswordMailReq, ask, id).status, 500);

        ASSERT_TRUE(QDir(mail).removeRecursively());
        // Still the same id, now with the way clear. The repeat does the work that the first two
        // could not, and reports it truthfully.
        const TestServer::Reply reply = asking->post(Operator::TempPasswordMailReq, ask, id);
        ASSERT_EQ(reply.status, 200);
        TempPasswordMailAck sent;
        TestServer::read(reply.body, sent);
        EXPECT_TRUE(*sent.sendSuccess);
        QFile written(mail);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // The password in the file has to be the one that is stored, which only a sign-in can
        // show.
        EXPECT_EQ(signIn(mia, written.readAll().trimmed().split('\n').last()), Authentication::Success);
    }
}

TEST_F(Accounts, TheLogsKeepNoDeviceId) {
    const QString device = "0123456789abcdef0123456789abcdef";
    TestClient mia = TestClient::guest(server, device);
    mia.call(Log::ConversionDataNtf{.conversionData = "{}", .deviceID = device, .appsFlyerID = "attribution"});
    // A device without a session writes the second log, so the id is masked whether or not a
    // learner is known.
    TestClient(server).call(Etc::FirstTimeExperienceNtf{.actionName = "[[First Open]] Start", .deviceID = device});
    const QStringList logs = server.db().column<QString>("SELECT text FROM logs ORDER BY id");
    ASSERT_EQ(logs.size(), 2);
    for (const QString& text : logs) {
        EXPECT_FALSE(text.contains(device)) << text.toStdString();
        EXPECT_TRUE(text.contains("DeviceID: ***")) << text.toStdString();
    }
    // Guards against a log that passes by being empty. The logs come in the order of their ids, so
    // the first is the conversion data and the second the first open.
    EXPECT_TRUE(logs[0].contains("attribution") && logs[1].contains("Start")) << "the rest is kept";
}

/// A guest signs in by the device's id alone, so no copy of the database may hold it: not the file, nor its log.
TEST_F(Accounts, AGuestsDeviceIdIsKeptOnlyAsItsHash) {
    const QString device = "a1b2c3d4-0000-4000-8000-mias0phone00";
    TestClient mia = TestClient::guest(server, device);
    const QByteArray guid = guidOf(mia);
    linkEmail(mia);
    // Signs in by address on the same device, so the id also passes through the records of the
    // device's logins and not only through those of the guest.
    EXPECT_EQ(signIn(mia, "secret", device), Authentication::Success);
    EXPECT_EQ(TestClient(server).call(CheckDeviceIDReq{.deviceID = device}).loginType, LoginType::Email);
    // The guest's login and the address are both remembered for the device.
    EXPECT_EQ(TestClient(server).call(LoginTypesWithDeviceIDReq{.deviceID = device}).loginTypes->size(), 2);
    mia.call(UserLogoutNtf{});
    TestClient guest = TestClient::guest(server, device);
    EXPECT_NE(guidOf(guest), guid) << "the next guest on the device is someone new";

    QByteArray stored;
    // SQLite keeps recent changes in the file ending in "-wal" until they are moved to the main
    // one. The server is still running, so both are read.
    for (const QString& suffix : {"", "-wal"}) {
        QFile file(TestServer::databasePath(server.dataFolder(), LanguageType::English) + suffix);
        // The log need not exist at every moment, so a file that does not open is passed over; the
        // check that something was read keeps the test from passing on nothing.
        if (file.open(QIODevice::ReadOnly))
            stored += file.readAll();
    }
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_FALSE(stored.contains(device.toUtf8()));
}

/// What a server kept before device ids were hashed still signs its guests in, on their sessions and on new ones.
TEST_F(Accounts, DeviceIdsKeptInTheClearAreHashedOnceAndStillSignIn) {
    // Two learners, because a guest and a linked account take different paths: mia has only the
    // device's id to sign in with, ben has an address too.
    TestClient mia = TestClient::guest(server, "mia-phone");
    const QByteArray guid = guidOf(mia);
    TestClient ben = TestClient::guest(server, "ben-phone");
    linkEmail(ben);
    const QByteArray bens = guidOf(ben);
    ASSERT_EQ(signIn(ben, "secret", "ben-phone"), Authentication::Success);
    server.stop();
    Server::Database& db = server.db();
    // Puts the clear id back in each of the four tables that hold its hash, which gives the state
    // that the next start has to convert.
    for (const QString& device : {"mia-phone", "ben-phone"}) {
        const QString key = Server::Secrets::hashDeviceId(device);
        db.run("UPDATE identities SET name = ? WHERE name = ?", device, key);
        db.run("UPDATE sessions SET device_id = ? WHERE device_id = ?", device, key);
        db.run("UPDATE devices SET id = ? WHERE id = ?", device, key);
        db.run("UPDATE device_logins SET device_id = ? WHERE device_id = ?", device, key);
    }
    // A world of before the hashing, which also kept no device's course.
    db.run("UPDATE schema_versions SET version = version - 1 WHERE owner = 'SignIn'");
    // The versions are lowered so that the start runs the later schema steps again: one for
    // SignIn, two for Session, which has to add the dropped column as well. The numbers count back
    // from the latest version, so a step added to either owner raises its number here by one.
    db.run("UPDATE schema_versions SET version = version - 2 WHERE owner = 'Session'");
    db.run("ALTER TABLE sessions DROP COLUMN device_course");
    // Makes sure that the hashes were really replaced. If the updates matched no row, the rest
    // would pass without converting anything.
    ASSERT_EQ(*db.value<int>("SELECT count(*) FROM identities WHERE name LIKE '%-phone'"), 2);
    server.start();

    // The client still has its cookie from before the stop, so its session row must have been
    // converted and not dropped.
    EXPECT_EQ(guidOf(mia), guid) << "the session goes on";
    TestClient newSession = TestClient::guest(server, "mia-phone");
    EXPECT_EQ(guidOf(newSession), guid);
    EXPECT_EQ(TestClient(server).call(CheckDeviceIDReq{.deviceID = "ben-phone"}).loginType, LoginType::Email);
    EXPECT_EQ(TestClient(server).call(LoginTypesWithDeviceIDReq{.deviceID = "ben-phone"}).loginTypes->size(), 2);
    ben.call(UserLogoutNtf{});
    TestClient nextGuest = TestClient::guest(server, "ben-phone");
    EXPECT_NE(guidOf(nextGuest), bens) << "signing out on the device leaves the linked account to its address";
    using Server::Sql;
    // One query for each table changed above, so a table left out of the conversion is named by
    // its query in the failure.
    for (const Sql query : {Sql("SELECT count(*) FROM identities WHERE name LIKE '%-phone'"),
                            Sql("SELECT count(*) FROM sessions WHERE device_id LIKE '%-phone'"),
                            Sql("SELECT count(*) FROM devices WHERE id LIKE '%-phone'"),
                            Sql("SELECT count(*) FROM device_logins WHERE device_id LIKE '%-phone'")})
        EXPECT_EQ(*db.value<int>(query), 0) << query.text;
}

TEST_F(Accounts, AProviderAccountBelongsToOneLearner) {
    // One request reused throughout: `setting` off signs in with the provider's account, and on
    // ties that account to the learner who is signed in.
    AuthenticationReq google{.deviceID = "tablet", .loginType = LoginType::Google, .accessToken = "token"};
    TestClient tablet(server);
    EXPECT_EQ(*tablet.call(google).result, Authentication::NotExistAccount);

    TestClient mia = TestClient::guest(server);
    google.setting = true;
    // Tying needs somebody to tie to. The tablet's sign-in failed above, so it has no session and
    // is turned away.
    EXPECT_EQ(tablet.statusOf(google), 401);
    EXPECT_EQ(*mia.call(google).result, Authentication::Success);
    const AuthenticationAck taken = TestClient::guest(server, "other").call(google);
    // The account stays with the learner who tied it first, and the refusal names them. Mia was
    // the first guest on this server, hence Guest1001.
    EXPECT_EQ(*taken.result, Authentication::ExistOtherUser);
    EXPECT_EQ(*taken.otherUserInfo->otherNickname, "Guest1001");

    google.setting = false;
    EXPECT_EQ(*tablet.call(google).result, Authentication::Success);
    EXPECT_EQ(guidOf(tablet), guidOf(mia));
    // Mia's session is the older of the two on one account, so it is told of the other; the
    // tablet, which signed in last, is not.
    EXPECT_TRUE(*mia.call(Etc::RedundantConnectCheckReq{}).diffAccountConnect);
    EXPECT_FALSE(*tablet.call(Etc::RedundantConnectCheckReq{}).diffAccountConnect);
}

// A device that signed in later and was then left unused tells of no second connection once its session has ended.
TEST_F(Accounts, OnlyASessionThatStillLivesIsASecondConnection) {
    server.setClock(Noon);
    TestClient phone = TestClient::guest(server, "phone");
    linkEmail(phone);
    TestClient tablet(server);
    ASSERT_EQ(signIn(tablet, "secret"), Authentication::Success);
    EXPECT_TRUE(*phone.call(Etc::RedundantConnectCheckReq{}).diffAccountConnect);

    // Asking once a day keeps the phone's session alive while the tablet's goes unused for 31
    // days. One jump of the clock by the same time would leave the phone idle just as long.
    for (int day = 0; day < 31; ++day) {
        server.advanceClock(24 * 3600);
        EXPECT_EQ(phone.statusOf(Etc::UserItemListReq{}), 200);
    }
    EXPECT_EQ(tablet.statusOf(Etc::UserItemListReq{}), 401);
    EXPECT_FALSE(*phone.call(Etc::RedundantConnectCheckReq{}).diffAccountConnect);
}

// A session in use is marked at most once a minute; the request that finds its mark due writes it, and answers as the
// others do.
TEST_F(Accounts, ARequestWhoseSessionMarkIsDueMarksItAndAnswersAsAnyOther) {
    server.setClock(Noon);
    TestClient mia = TestClient::guest(server);
    // The friend list serves as the ordinary request. Its names are compared before and after a
    // mark, to show that writing the mark does not disturb the answer.
    const auto friends = [&] {
        const auto list = mia.call(StudyMember::MyFriendReq{.page = 1, .sortType = SortType::Descending});
        QStringList names;
        for (const auto& row : *list.friendItems)
            names.append(*row->memberItem->nickname);
        return names;
    };
    const auto lastUsed = [&] { return *server.db().value<qint64>("SELECT max(last_used) FROM sessions"); };
    const QStringList known = friends();
    ASSERT_FALSE(known.isEmpty());
    // The starting point for the sums below. There is one session, so the latest mark is its mark.
    const qint64 marked = lastUsed();

    server.advanceClock(30);
    EXPECT_EQ(friends(), known);
    EXPECT_EQ(lastUsed(), marked) << "marked less than a minute ago";
    server.advanceClock(40);
    EXPECT_EQ(friends(), known);
    // 30 and 40 seconds make 70 since the last mark, which is past the minute. The new mark is the
    // time of this request, not the old mark plus a minute.
    EXPECT_EQ(lastUsed(), marked + 70);
    server.advanceClock(61);
    EXPECT_EQ(mia.statusOf(Etc::UserItemListReq{}), 200);
    // 70 and 61 make 131, now by a request of another kind: the marking belongs to the session and
    // not to the friend list.
    EXPECT_EQ(lastUsed(), marked + 131);
}

/// A log cut to the length kept ends on a whole character, whatever the length of what comes before the message.
TEST_F(Accounts, ALogCutToItsLengthKeepsNoHalfOfAnEmoji) {
    TestClient mia = TestClient::guest(server);
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Each emoji takes two UTF-16 units, so the second message, with one letter in front, has its
    // pairs shifted by one. Wherever the cut falls, it would split a pair in one of the two.
    for (const QString& message : {smile.repeated(5'000), 'a' + smile.repeated(5'000)})
        mia.call(Log::ClientLogNtf{.message = message});
    const QStringList logs =
        server.db().column<QString>("SELECT text FROM logs WHERE text LIKE '%' || ? || '%'", smile);
    ASSERT_EQ(logs.size(), 2);
    for (const QString& text : logs)
        EXPECT_TRUE(text.endsWith(smile)) << "half of an emoji was kept: " << text.right(4).toStdString();
}

// The restriction works on new sign-ins and on the session that is already open, and ends at its
// exact time with nothing to be undone by hand.
TEST_F(Accounts, ARestrictionKeepsALearnerOutUntilItEnds) {
    server.setClock(Noon);
    TestClient mia = TestClient::guest(server);
    // Mia is the first learner of this server, so her id is 1.
    server.db().run("INSERT INTO restrictions VALUES (1, 'Spam', ?)", Noon.addDays(3));
    const AuthenticationReq guest{.deviceID = "device", .loginType = LoginType::Guest};
    EXPECT_EQ(*mia.call(guest).result, Authentication::LoginRestriction);
    EXPECT_EQ(*mia.call(LoginRestrictionInfoReq{}).restrictionDay, 3);
    // The session that she had before the restriction no longer answers either.
    EXPECT_EQ(mia.statusOf(AccountDataReq{}), 401);
    server.setClock(Noon.addDays(3));
    EXPECT_EQ(*mia.call(guest).result, Authentication::Success);
}

TEST_F(Accounts, WithdrawalRemovesTheAccount) {
    TestClient mia = TestClient::guest(server);
    linkEmail(mia);
    mia.call(Log::ClientLogNtf{.message = "Hello"});
    EXPECT_THAT(server.db().value<QString>("SELECT text FROM logs").value_or("").toStdString(),
                testing::HasSubstr("Hello"));
    mia.call(MemberLeaveReq{});
    EXPECT_EQ(signIn(mia, "secret"), Authentication::NotExistAccount);
    // One query over three tables finds a row if any of them has one. It asks for no learners at
    // all, so it holds only as long as no request in this test seeds the community.
    EXPECT_FALSE(server.db().exists("SELECT 1 FROM learners UNION SELECT 1 FROM sessions UNION SELECT 1 FROM logs"));
}

TEST_F(Accounts, NicknamesAreUniqueAndOfBoundedLength) {
    using enum PacketResult::ChangeNickname;
    constexpr int RenameItem = 10800003;
    EXPECT_TRUE(*TestClient::guest(server).call(UserInfoCompleteReq{.nickname = "Mia"}).success);
    TestClient other = TestClient::guest(server, "other");
    // Names are compared without regard to case: "Mia" is taken for "MIA" and "mia" too.
    EXPECT_TRUE(*other.call(User::ExistNicknameReq{.nickname = "MIA"}).exist);
    EXPECT_FALSE(*other.call(UserInfoCompleteReq{.nickname = "mia"}).success);
    // A rename costs one item. `other` is the second learner, so the row goes to id 2, and a
    // single item is enough because refused names do not use it up.
    Server::Items::add(server.db(), 2, RenameItem);
    // Success stands last because it spends the item. One letter is too few and eleven are too
    // many, while two Hangul syllables pass. A word that is not allowed gets the same answer as a
    // wrong length.
    for (const auto& [name, result] : {std::pair("mia", ExistNickname),
                                       {"N", LengthError},
                                       {"ElevenChars", LengthError},
                                       {"Shit", LengthError},
                                       {"민준", Success}})
        EXPECT_EQ(*other.call(User::ChangeNicknameReq{.nickname = name}).result, result) << name;
    EXPECT_EQ(other.statusOf(User::ChangeNicknameReq{.nickname = "Again"}), 403) << "the item is used up";
    EXPECT_EQ(*other.call(User::ExistNicknameReq{.nickname = "Again"}).exist, false) << "and the name stays";
}

/// A learner who takes a seeded learner's name before the community is seeded keeps it, and the community still comes.
TEST_F(Accounts, ANameTakenBeforeTheCommunityArrivesLeavesItWorking) {
    TestClient mia = TestClient::guest(server);
    // Both names are taken before any request that seeds the community: "hana" differs from the
    // seed in case, and "Mateo" is spelled as the seed is.
    ASSERT_TRUE(*mia.call(UserInfoCompleteReq{.nickname = "hana"}).success);
    TestClient ben = TestClient::guest(server, "ben");
    Server::Items::add(server.db(), 2, 10800003);
    ASSERT_EQ(*ben.call(User::ChangeNicknameReq{.nickname = "Mateo"}).result, PacketResult::ChangeNickname::Success);

    // The first of these requests seeds the community, so it meets both names already taken and
    // must still succeed.
    for (TestClient* client : {&mia, &ben})
        EXPECT_EQ(client->statusOf(ContentsInfoReq{.contentsType = ContentsType::TravelWords}), 200);
    EXPECT_EQ(*server.db().value<int>("SELECT count(*) FROM society"), 20);
    // Two rows and not four: the seeded Hana and Mateo kept their guest names. The names are
    // matched without regard to case, which is why the next line finds mia by 'Hana'.
    EXPECT_EQ(*server.db().value<int>("SELECT count(*) FROM learners WHERE nickname IN ('hana', 'Mateo')"), 2);
    EXPECT_EQ(guidOf(mia), *server.db().value<QByteArray>("SELECT guid FROM learners WHERE nickname = 'Hana'"));
    EXPECT_EQ(mia.statusOf(StudyMember::MyFriendReq{.page = 1, .sortType = SortType::Descending}), 200);

    // Of the seeded friends of every newcomer, Mateo goes by another name, and still has his photo.
    const auto friends = *ben.call(StudyMember::MyFriendReq{.page = 1, .sortType = SortType::Descending}).friendItems;
    // The seeds marked as friends of newcomers are Mateo, Yuki and Aarav.
    ASSERT_EQ(friends.size(), 3);
    // Mateo cannot be looked up by name here, since ben holds it. He is the one of the three who
    // is neither Yuki nor Aarav.
    const auto mateo = std::ranges::find_if(
        friends, [](const auto& item) { return !QStringList{"Yuki", "Aarav"}.contains(*item->memberItem->nickname); });
    ASSERT_NE(mateo, friends.end());
    EXPECT_NE(*(*mateo)->memberItem->nickname, "Mateo");
    EXPECT_GT(*(*mateo)->memberItem->photoVersion, 0);
}

/// The seeded photos are there with the world, as every other photo is: a list shows them, the world of an older
/// server gets those that it lacks at the next start, and one that was changed stays as it was changed.
TEST_F(Accounts, TheSeededPhotosComeWithTheWorldAndAChangedOneStays) {
    TestClient ben = TestClient::guest(server, "ben");
    const auto friends = *ben.call(StudyMember::MyFriendReq{.page = 1, .sortType = SortType::Descending}).friendItems;
    // Gives -1 for somebody who is not in the list, so that a missing friend is not mistaken for
    // one with no photo, which is 0.
    const auto photoOf = [&](const QString& name) {
        const auto item = std::ranges::find(friends, name, [](const auto& row) { return *row->memberItem->nickname; });
        return item == friends.end() ? -1 : int(*(*item)->memberItem->photoVersion);
    };
    EXPECT_EQ(photoOf("Mateo"), 1) << "a seeded photo";
    EXPECT_EQ(photoOf("Yuki"), 0) << "no photo";
    // The join counts photos of seeded learners alone, so one that a learner adds would not change
    // the number.
    const auto photos = [&] {
        return *server.db().value<int>("SELECT count(*) FROM photos JOIN society USING (learner_id)");
    };
    EXPECT_EQ(photos(), 4) << "all four are stored before any is listed";

    // Hana has another photo; the world loses Sora's, as an older server left it until Sora was listed.
    const QByteArray changed = *server.db().value<QByteArray>(
        "SELECT png FROM photos WHERE learner_id = (SELECT learner_id FROM society WHERE seed = 'Mateo')");
    // Mateo's picture serves as Hana's new one: a real image that is certain to differ from her
    // own seeded photo if the start were to put that back.
    server.db().run("UPDATE photos SET png = ? WHERE learner_id = (SELECT learner_id FROM society WHERE seed = 'Hana')",
                    changed);
    server.db().run(
        "UPDATE learners SET photo_version = 2 WHERE id = (SELECT learner_id FROM society WHERE seed = 'Hana')");
    server.db().run("DELETE FROM photos WHERE learner_id = (SELECT learner_id FROM society WHERE seed = 'Sora')");
    server.db().run(
        "UPDATE learners SET photo_version = 0 WHERE id = (SELECT learner_id FROM society WHERE seed = 'Sora')");
    // Lowering the version makes the next start run the later photo steps again, as it would for a
    // world made by an older server.
    server.db().run("UPDATE schema_versions SET version = 1 WHERE owner = 'Photos'");
    server.restart();
    EXPECT_EQ(photos(), 4);
    // Reads version and picture together, by the name of the seed, so that both are checked at
    // once and the learner's present nickname does not matter.
    const auto seededPhoto = [&](const char* name) {
        return *server.db().row<int, QByteArray>(
            "SELECT photo_version, png FROM learners JOIN photos ON learner_id = id "
            "WHERE id = (SELECT learner_id FROM society WHERE seed = ?)",
            QString::fromLatin1(name));
    };
    EXPECT_EQ(std::get<0>(seededPhoto("Sora")), 1) << "stored again";
    EXPECT_EQ(seededPhoto("Hana"), std::tuple(2, changed)) << "kept as it was changed";
    // Nothing is left to upgrade at this start, so it covers the ordinary case, where the photo
    // must be left alone as well.
    server.restart();
    EXPECT_EQ(seededPhoto("Hana"), std::tuple(2, changed)) << "and at each start after";
}

TEST_F(Accounts, TextsThatOthersSeeHoldNothingButText) {
    using enum PacketResult::ChangeNickname;
    TestClient mia = TestClient::guest(server);
    // Ten rename items, so that a refusal below comes from the name and not from an empty bag.
    Server::Items::add(server.db(), 1, 10800003, 10);
    for (const QString& name : {QString("Mi") + QChar(0) + "a", QString("Mi\na"), QString("Mi\x07"),
                                QString("Mi\u202Eaim"), QString("Mi\u200Ba"), QString("Mi\uFEFFa"), QString("   "),
                                QString("\u3000\u3000"), QString(" Mia"), QString("Mia "), QString("Mi a"),
                                // Hangul fillers count as letters and show as nothing.
                                QString("\u3164\u3164"), QString("\u115F\u1160"), QString("\uFFA0\uFFA0\uFFA0"),
                                QString("민\u3164준"), QString("Mia\uFFA0")}) {
        // A name can come in by a rename or by the profile form, and both have to refuse the same
        // ones.
        EXPECT_EQ(*mia.call(User::ChangeNicknameReq{.nickname = name}).result, LengthError) << name.toStdString();
        EXPECT_FALSE(*mia.call(UserInfoCompleteReq{.nickname = name}).success) << name.toStdString();
    }
    // Two emoji held together by a zero-width joiner. The joiner shows nothing by itself but is
    // allowed here, because it stands between two parts that it joins.
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9");
    EXPECT_EQ(*mia.call(User::ChangeNicknameReq{.nickname = "Mia" + family}).result, Success);
    const QString coder = QString::fromUtf8("\xF0\x9F\x91\xA9\xF0\x9F\x8F\xBD\xE2\x80\x8D\xF0\x9F\x92\xBB");
    EXPECT_EQ(mia.statusOf(User::ChangeMentionNtf{.mention = "Hi " + coder}), 200) << "a skin tone before a joiner";
    EXPECT_EQ(mia.statusOf(User::ChangeMentionNtf{.mention = "Hi \u200Dthere"}), 400) << "a joiner that joins nothing";
    mia.call(User::ChangeMentionNtf{.mention = "Hello " + family});
    EXPECT_EQ(mia.statusOf(User::ChangeMentionNtf{.mention = "Hello\u2028there"}), 400);
    // One character past 500. Too long a text answers 413, while one with characters that are not
    // allowed answers 400.
    EXPECT_EQ(mia.statusOf(User::ChangeMentionNtf{.mention = QString(501, 'a')}), 413);
    EXPECT_EQ(mia.statusOf(User::ChangeCountryCodeNtf{.countryCode = "K\tR"}), 400);

    // Bytes that are not UTF-8 are refused before any rule sees them.
    QByteArray body = serialize(User::ChangeMentionNtf{.mention = "oops"});
    // The new bytes are four, as the old ones were, so the length written before the string still
    // holds and the body fails for its encoding alone. The byte C3 opens a sequence of two, and 28
    // cannot continue it.
    body.replace("oops", "o\xC3\x28s");
    EXPECT_EQ(mia.post(Operator::ChangeMentionNtf, body).status, 400);
    // The mention is still the last one accepted, so none of the refused requests changed it in
    // part.
    EXPECT_EQ(server.db().value<QString>("SELECT mention FROM learners"), "Hello " + family);
}

// The profile form can be sent again to fill in other details. The later names are passed over
// without an error, while the year of birth in the same request is kept.
TEST_F(Accounts, TheProfileNamesOnlyALearnerWhoHasNoName) {
    TestClient mia = TestClient::guest(server);
    EXPECT_TRUE(*mia.call(UserInfoCompleteReq{.nickname = "Mia"}).success);
    for (const char* again : {"Mallory", "Zed"})
        EXPECT_TRUE(*mia.call(UserInfoCompleteReq{.nickname = again, .yearOfBirth = 2001}).success);
    EXPECT_EQ(*mia.account()->memberItem->nickname, "Mia");
    EXPECT_EQ(*mia.account()->yearOfBirth, 2001);
}

TEST_F(Accounts, WhatALearnerSendsIsKeptOnlyWithinBounds) {
    constexpr auto Course = ContentsType{5};
    TestClient mia = TestClient::guest(server);
    const auto status = [&](const auto& request) { return mia.statusOf(request); };
    const QString survey = R"({"InterestList":["%1"]})";
    // Both requests of a row are sent while the table is being built, the accepted one first, and
    // the loop below only compares the two statuses. The first row shows the pattern: a key of 64
    // letters is kept and one of 65 refused.
    const struct {
        const char* what;
        int kept;
        int refused;
    } cases[] = {
        {"a guide's name", status(User::GuideTutorialCompleteNtf{.key = QString(64, 'g')}),
         status(User::GuideTutorialCompleteNtf{.key = QString(65, 'g')})},
        {"survey answers",
         status(User::UserDataCollectionNtf{.name = User::UserDataCollectionName::Survey, .jsonData = survey.arg("a")}),
         status(User::UserDataCollectionNtf{.name = User::UserDataCollectionName::Survey,
                                            .jsonData = survey.arg(QString(4000, 'a'))})},
        {"a spoken line", status(Answering::STTResultNtf{.cardIndex = 1, .contentsType = Course, .extraKey = ""}),
         status(Answering::STTResultNtf{.cardIndex = 1, .contentsType = Course, .extraKey = "99"})},
        {"a spoken card", status(Answering::STTResultNtf{.cardIndex = 1, .contentsType = Course}),
         status(Answering::STTResultNtf{.cardIndex = 9999, .contentsType = Course})},
        {"a locked course", status(Contents::ContentsLockNtf{.contentsType = Course, .contentsLock = true}),
         status(Contents::ContentsLockNtf{.contentsType = ContentsType{999}, .contentsLock = true})},
        {"a device", status(AuthenticationReq{.deviceID = QString(128, 'd'), .loginType = LoginType::Guest}),
         status(AuthenticationReq{.deviceID = QString(129, 'd'), .loginType = LoginType::Guest})},
    };
    for (const auto& [what, kept, refused] : cases) {
        EXPECT_EQ(kept, 200) << what;
        // Either status will do: 413 for what is too long, 400 for what does not exist or has the
        // wrong form.
        EXPECT_TRUE(refused == 400 || refused == 413) << what << ": " << refused;
    }

    TestClient ben = TestClient::guest(server, "ben");
    int guide = 0;
    // Adds guides until the first refusal. The bound of 100 ends the loop even if no limit holds,
    // and the count of rows then fails instead.
    while (guide < 100 && ben.statusOf(User::GuideTutorialCompleteNtf{.key = QString::number(guide)}) == 200)
        ++guide;
    // Ben is found by the hash of his device's id, since the id itself is not stored.
    EXPECT_EQ(*server.db().value<int>("SELECT count(*) FROM completed_guides WHERE learner_id = "
                                      "(SELECT learner_id FROM identities WHERE name = ?)",
                                      Server::Secrets::hashDeviceId("ben")),
              64);
}

TEST_F(Accounts, ALearnerKeepsTheSessionsOfTheLastTwentyDevices) {
    TestClient mia = TestClient::guest(server, "mia");
    // The password is the plain word "digest", which works because the server compares what it is
    // sent; the sign-ins below join the same word to the address.
    mia.call(EmailUserCreateReq{.email = QString("mia@example.com"), .password = QString("digest"), .setting = true});
    std::vector<TestClient> devices;
    for (int device = 0; device < 20; ++device) {
        devices.emplace_back(server);
        EXPECT_EQ(*devices.back()
                       .call(AuthenticationReq{.deviceID = "phone" + QString::number(device),
                                               .loginType = LoginType::Email,
                                               .accessToken = "mia@example.com_digest"})
                       .result,
                  Authentication::Success);
    }
    // Twenty sign-ins on top of mia's own make 21 sessions, one too many. Hers is the oldest and
    // ends, while the first of the twenty still answers.
    EXPECT_EQ(mia.statusOf(Etc::UserItemListReq{}), 401) << "the device used longest ago";
    EXPECT_EQ(devices.front().statusOf(Etc::UserItemListReq{}), 200);
    EXPECT_EQ(devices.back().statusOf(Etc::UserItemListReq{}), 200);
    EXPECT_EQ(*server.db().value<int>("SELECT count(*) FROM sessions"), 20);
}

TEST_F(Accounts, AStoredKeyAndTheNumberOfKeysHaveALimit) {
    TestClient mia = TestClient::guest(server);
    // Seven mebibytes and 65 letters get the same refusal, so the size of the request alone is not
    // what decides.
    EXPECT_EQ(mia.statusOf(Etc::CommonFlagUpdateNtf{.key = QString(7 * 1024 * 1024, 'k'), .value = true}), 413);
    EXPECT_EQ(mia.statusOf(Etc::CommonFlagUpdateNtf{.key = QString(65, 'k'), .value = true}), 413);
    for (int key = 0; key < 200; ++key)
        mia.call(Etc::CommonFlagUpdateNtf{.key = QString::number(key), .value = true});
    // The 201st key is refused, but a key that exists can still be changed, as the next lines
    // show: the limit is on the number of keys and not on writes.
    EXPECT_EQ(mia.statusOf(Etc::CommonFlagUpdateNtf{.key = "one more", .value = true}), 413);
    mia.call(Etc::CommonFlagUpdateNtf{.key = "7", .value = false});
    EXPECT_FALSE(*mia.call(Etc::CommonFlagValueReq{.key = "7"}).value);
}

TEST_F(Accounts, SettingsComeBack) {
    TestClient mia = TestClient::guest(server);
    // The language stays unset until the learner chooses one, so that the client can tell "not
    // chosen" from a choice.
    EXPECT_FALSE(mia.call(AccountDataReq{}).UILanguageType.isSet());
    const int options = mia.account()->userOptionFlag;
    mia.call(User::ChangeUserOptionNtf{.type = UserOptionFlag::TTS, .enable = true});
    // No option has this number. The check below allows the TTS bit and no other change, so the
    // request must leave the flags alone.
    mia.call(User::ChangeUserOptionNtf{.type = UserOptionFlag(99), .enable = true});
    mia.call(User::ChangeUILanguageNtf{.languageType = LanguageType::Japanese});
    mia.call(User::ChangePushDoNotDisturbTimeNtf{.startDoNotDisturbHour = 22, .endDoNotDisturbHour = 9});
    mia.call(User::UserDataCollectionNtf{.jsonData = R"({"InterestList": ["Travel"]})"});
    // The second form says nothing of interests, so those of the first have to stay.
    mia.call(User::UserDataCollectionNtf{.jsonData = R"({"StudyTime": "10"})"});

    EXPECT_EQ(*mia.account()->userOptionFlag, options | 1 << int(UserOptionFlag::TTS));
    EXPECT_EQ(*mia.call(AccountDataReq{}).UILanguageType, LanguageType::Japanese);
    EXPECT_EQ(*mia.call(AccountDataReq{}).interestList, QStringList{"Travel"});
    EXPECT_EQ(*mia.call(User::UserOptionReq{}).startDoNotDisturbHour, 22);
    EXPECT_EQ(*mia.call(User::UserOptionReq{}).endDoNotDisturbHour, 9);
}

/// The placement test's level comes back at the next sign-in, so that the courses recommended for it stay the same; an
/// answer that is no level of the test leaves the one kept.
TEST_F(Accounts, ThePlacementTestsLevelFromTheSurveyComesBack) {
    TestClient mia = TestClient::guest(server);
    const auto level = [&] { return *mia.call(AccountDataReq{}).abilityTestLevel; };
    // The level before any test, against which the first survey is compared.
    const int starting = level();
    mia.call(User::UserDataCollectionNtf{.name = User::UserDataCollectionName::Survey,
                                         .jsonData = R"({"StartLevelTest": "4", "InterestList": ["Travel"]})"});
    EXPECT_EQ(level(), starting) << "a survey without the test's end";
    // Both 0 and 9 are levels and replace the one kept. The four after them, a number too high,
    // one below zero, a word and an empty text, each leave the 9 in place.
    for (const auto& [sent, kept] : {std::pair{"0", 0}, {"9", 9}, {"11", 9}, {"-1", 9}, {"high", 9}, {"", 9}}) {
        mia.call(User::UserDataCollectionNtf{.name = User::UserDataCollectionName::Survey,
                                             .jsonData = QString(R"({"EndLevelTest": "%1"})").arg(sent)});
        EXPECT_EQ(level(), kept) << sent;
    }
    mia.call(User::UserDataCollectionNtf{.name = User::UserDataCollectionName::LearningFeedback,
                                         .jsonData = R"({"EndLevelTest": "2"})"});
    EXPECT_EQ(level(), 9) << "a feedback form is no survey";
}

/// The game sends the survey again when its answer is lost; a repeat that comes after a newer answer leaves that one.
TEST_F(Accounts, ASurveySentAgainLateLeavesTheNewerLevel) {
    TestClient mia = TestClient::guest(server);
    const auto survey = [](int level) {
        return serialize(User::UserDataCollectionNtf{.name = User::UserDataCollectionName::Survey,
                                                     .jsonData = QString(R"({"EndLevelTest": "%1"})").arg(level)});
    };
    EXPECT_EQ(mia.post(Operator::UserDataCollectionNtf, survey(3), "first").status, 200);
    EXPECT_EQ(mia.post(Operator::UserDataCollectionNtf, survey(5), "second").status, 200);
    // The id "first" has been answered already, so the server repeats that answer without storing
    // the 3 again. Without the id it would look like a new survey and undo the 5.
    EXPECT_EQ(mia.post(Operator::UserDataCollectionNtf, survey(3), "first").status, 200);
    EXPECT_EQ(*mia.call(AccountDataReq{}).abilityTestLevel, 5);
}

/// The settings page sends hours of the day; an hour past 23, such as a byte of -1, changes nothing.
TEST_F(Accounts, QuietHoursAreHoursOfTheDay) {
    TestClient mia = TestClient::guest(server);
    const auto hours = [&] {
        // The hours travel as bytes and are widened to int, so that they compare and print as
        // numbers and not as characters.
        const User::UserOptionAck ack = mia.call(User::UserOptionReq{});
        return std::pair{int(*ack.startDoNotDisturbHour), int(*ack.endDoNotDisturbHour)};
    };
    mia.call(User::ChangePushDoNotDisturbTimeNtf{.startDoNotDisturbHour = 22, .endDoNotDisturbHour = 7});
    struct Case {
        int start, end, status;
    };
    // 24 is refused as a start and as an end, each beside a valid hour, so one good half does not
    // let the pair through. Both 0 and 23 pass in either place.
    for (const auto& [start, end, status] :
         {Case{0, 23, 200}, {24, 7, 400}, {21, 24, 400}, {255, 6, 400}, {23, 0, 200}, {200, 200, 400}}) {
        // Read anew in each round, because an accepted case changes what the next refusal has to
        // leave untouched.
        const auto before = hours();
        EXPECT_EQ(mia.statusOf(User::ChangePushDoNotDisturbTimeNtf{.startDoNotDisturbHour = quint8(start),
                                                                   .endDoNotDisturbHour = quint8(end)}),
                  status)
            << start << " to " << end;
        const auto expected = status == 200 ? std::pair{start, end} : before;
        EXPECT_EQ(hours(), expected) << start << " to " << end;
    }
}

TEST_F(Accounts, AdsPayFiveTimesALocalDayAndAReviewOnce) {
    server.setClock(Noon);
    TestClient mia = TestClient::guest(server);
    const auto before = mia.account();
    // The learner's zone, which decides when the day ends: nine hours ahead of UTC, noon is 21:00.
    mia.call(AccountDataReq{.UTCDiffHour = 9});
    for (int view = 1; view <= 6; ++view)
        EXPECT_EQ(*mia.call(Etc::AdRewardRubyReq{}).Coin, before->coin + std::min(view, 5));
    EXPECT_TRUE(*mia.call(Etc::CheckRubyAdViewsReq{}).exceed);
    // Adds up the counts of all items, so a reward shows whatever item it is, and also when it
    // joins a stack that the learner has.
    const auto items = [&] {
        int count = 0;
        for (const auto& item : *mia.account()->userItemList)
            count += item->itemCount;
        return count;
    };
    contentsInfo(mia); // the day's attendance, which offers the ad
    mia.call(Etc::AdRewardAttendanceReq{});
    const int attended = items();
    const int coins = *mia.account()->coin; // with the first day's rubies of the bonus attendance
    // Another time zone gives no day back.
    for (const int zone : {-14, 14, 0}) {
        // At 14 hours behind, noon UTC falls on the day before, and at 14 ahead on the day after.
        // Neither may open a new day of rewards, so both the coins and the items stay as they
        // were.
        mia.call(AccountDataReq{.UTCDiffHour = zone});
        EXPECT_EQ(*mia.call(Etc::AdRewardRubyReq{}).Coin, coins) << zone;
        mia.call(Etc::AdRewardAttendanceReq{});
        EXPECT_EQ(items(), attended) << zone;
    }
    // Nine hours ahead, the zone told first, 21:00 plus three hours is midnight, so the views
    // count anew. By zone 0, told last, it would be only 15:00 of the same day.
    server.advanceClock(3 * 3600);
    EXPECT_FALSE(*mia.call(Etc::CheckRubyAdViewsReq{}).exceed);

    const int keys = mia.account()->goldKey;
    const int reward = mia.call(Etc::ReviewEventRewardReq{}).goldKey;
    EXPECT_GT(reward, 0);
    // The second request succeeds but pays nothing, and the total below confirms that the reward
    // was added once.
    EXPECT_EQ(*mia.call(Etc::ReviewEventRewardReq{}).goldKey, 0);
    EXPECT_EQ(*mia.account()->goldKey, keys + reward);
}

TEST_F(Accounts, TheWelcomeNoticeIsInTheLearnersLanguageOrElseInEnglish) {
    TestClient mia = TestClient::guest(server);
    // Thai stands for the languages in which the notice is not written, which fall back to
    // English.
    for (const auto& [language, word] : {std::pair(LanguageType::Korean, "환영"),
                                         {LanguageType::Japanese, "ようこそ"},
                                         {LanguageType::Thai, "Welcome"}}) {
        mia.call(User::ChangeUILanguageNtf{.languageType = language});
        const auto notices = *mia.call(Etc::NoticeInfoReq{}).noticeList;
        ASSERT_EQ(notices.size(), 1);
        EXPECT_TRUE(notices.first()->title->contains(word)) << word;
    }
}

TEST_F(Accounts, ATutoringNoticeCanBeTakenUpOnce) {
    server.db().run("INSERT INTO notices (id, title, link_type, link) VALUES (7, 'Tutor', 'Tutoring', 'http://a/')");
    TestClient mia = TestClient::guest(server);
    EXPECT_EQ(*mia.call(Etc::NoticeInfoReq{}).noticeList->last()->title, "Tutor");
    // Asking is also what takes part: the first request answers that the learner had not yet done
    // so and records it, so the second finds it done.
    EXPECT_FALSE(*mia.call(Etc::TutoringParticipationCheckReq{.noticeIndex = 7}).alreadyParticipated);
    EXPECT_TRUE(*mia.call(Etc::TutoringParticipationCheckReq{.noticeIndex = 7}).alreadyParticipated);
}

TEST_F(Accounts, AStockThriftClientSignsInAndLoadsItsAccount) {
    // A client that shares no code with the server: Python classes made from the protocol's
    // definitions build the requests and read the answers. The cookie processor carries the
    // session from the first call to the second, and the empty proxy handler keeps the machine's
    // proxy settings out of it.
    const QString script = R"(
import sys
from urllib.request import HTTPCookieProcessor, ProxyHandler, Request, build_opener
from thrift.TSerialization import deserialize, serialize
from Common.ttypes import LoginType
from Login.ttypes import *
opener = build_opener(ProxyHandler({}), HTTPCookieProcessor())
def call(request, answer):
    address = sys.argv[1] + type(request).__name__
    post = Request(address, serialize(request), {"Content-Type": "application/x-thrift"})
    return deserialize(answer, opener.open(post).read())
print(call(AuthenticationReq(deviceID="peer", loginType=LoginType.Guest), AuthenticationAck()).result)
account = call(AccountDataReq(countryType=1), AccountDataAck_Bin())
print(account.countryType, b"Guest1001" in account.accountData)
)";
    QProcess peer;
    // With "-c" Python looks for modules in the working directory first, which is how the script
    // finds the packages Common and Login.
    peer.setWorkingDirectory(QCoreApplication::applicationDirPath() + "/../python");
    // The address is the script's first argument, and the script adds the name of the request's
    // class to it, as in "Login/AuthenticationReq".
    peer.start("/usr/bin/python3", {"-c", script, server.url("Login/")});
    ASSERT_TRUE(peer.waitForFinished());
    // The first line is the result of the sign-in, the second the country that was sent and
    // whether the account's data holds the first guest's name. Python's errors are printed on
    // failure, since a missing module would otherwise show only as empty output.
    EXPECT_EQ(QString(peer.readAllStandardOutput()), "0\n1 True\n") << QString(peer.readAllStandardError());
}

} // namespace
