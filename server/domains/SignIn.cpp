// Devices, the ways to sign in to an account, and leaving it.

#include "core/BinaryDateTime.h"
#include "core/DataFolder.h"
#include "core/Util.h"
#include "core/WallClock.h"
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "protocol/User.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/accounts/Secrets.h"

#include <QSaveFile>

namespace Server {
namespace {

using namespace ThPacket;
using namespace ThPacket::Login;
using PacketResult::Authentication;
using PacketResult::EmailUserCreate;

constexpr Sql Tables = R"(
    CREATE TABLE identities (
        login_type INTEGER NOT NULL,
        name TEXT NOT NULL COLLATE NOCASE, -- an e-mail address, or the hash of a device id or a provider's token
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        password_hash BLOB,
        temporary_hash BLOB,
        PRIMARY KEY (login_type, name),
        UNIQUE (learner_id, login_type)
    );
    CREATE TABLE devices (id TEXT PRIMARY KEY, login_type INTEGER NOT NULL); -- by the hash of the device id
    CREATE TABLE device_logins (device_id TEXT NOT NULL, login_type INTEGER NOT NULL, UNIQUE (device_id, login_type));
)";

/// A mailed password that was mailed before it had an end has ended.
constexpr Sql TemporaryEnd = "ALTER TABLE identities ADD COLUMN temporary_until INTEGER";

/// A guest signs in by the device's id alone, so what is kept of a device id is its hash, as of a provider's token.
void hashDeviceIds(Database& db) {
    for (const QString& device :
         db.column<QString>("SELECT name FROM identities WHERE login_type = ?", LoginType::Guest))
        db.run("UPDATE identities SET name = ? WHERE login_type = ? AND name = ?", Secrets::hashDeviceId(device),
               LoginType::Guest, device);
    for (const QString& device : db.column<QString>("SELECT id FROM devices"))
        db.run("UPDATE devices SET id = ? WHERE id = ?", Secrets::hashDeviceId(device), device);
    for (const auto& [row, device] : db.rows<qint64, QString>("SELECT rowid, device_id FROM device_logins"))
        db.run("UPDATE device_logins SET device_id = ? WHERE rowid = ?", Secrets::hashDeviceId(device), row);
}

constexpr int TemporaryPasswordLength = 10;
constexpr int LongestDeviceId = 128;
constexpr qint64 TemporaryPasswordSeconds = 24 * 60 * 60;

/// One way into an account.
struct Identity {
    LoginType type;
    QString name;
    QString passwordDigest;
};

Identity identityOf(const AuthenticationReq& request) {
    const QString& token = *request.accessToken;
    if (request.loginType == LoginType::Guest)
        return {LoginType::Guest, request.deviceID->isEmpty() ? QString() : Secrets::hashDeviceId(request.deviceID)};
    if (request.loginType == LoginType::Email)
        return {LoginType::Email, token.section('_', 0, -2), token.section('_', -1)};
    // No provider can be asked whose token this is, so the token itself stands for the person.
    return {request.loginType, token.isEmpty() ? QString() : Secrets::hashToken(token.toUtf8()).toHex()};
}

Learner* ownerOf(Call& call, const Identity& identity) {
    const auto id = call.db.value<LearnerId>("SELECT learner_id FROM identities WHERE login_type = ? AND name = ?",
                                             identity.type, identity.name);
    return id ? call.learner(*id) : nullptr;
}

/// Hashing takes long on purpose, so it is done before the request writes anything.
QByteArray passwordHash(Call& call, const QString& digest) {
    return call.slowly("hash " + digest.toUtf8(), [&] { return Secrets::hashPassword(digest); });
}

bool isPassword(Call& call, const QByteArray& hash, const QString& digest) {
    return call.slowly("check " + hash + ' ' + digest.toUtf8(), [&] { return Secrets::isPassword(hash, digest); });
}

void link(Call& call, const Identity& identity, const Learner& learner) {
    const bool hasPassword = identity.type == LoginType::Email;
    call.db.run("REPLACE INTO identities (login_type, name, learner_id, password_hash) VALUES (?, ?, ?, ?)",
                identity.type, identity.name, learner.id,
                hasPassword ? passwordHash(call, identity.passwordDigest) : QByteArray());
}

QList<LoginType> linkedTypes(Call& call) {
    return call.db.column<LoginType>("SELECT login_type FROM identities WHERE learner_id = ?", call.me().id);
}

QString emailOf(Call& call) {
    const auto email = call.db.value<QString>("SELECT name FROM identities WHERE learner_id = ? AND login_type = ?",
                                              call.me().id, LoginType::Email);
    return email.value_or("");
}

enum class PasswordMatch { None, Kept, Mailed };

/// The kept password first; the mailed one only while it lasts.
PasswordMatch matchOf(Call& call, const QByteArray& kept, const QByteArray& mailed, qint64 until,
                      const QString& digest) {
    if (isPassword(call, kept, digest))
        return PasswordMatch::Kept;
    if (WallClock::unixSeconds() < until && isPassword(call, mailed, digest))
        return PasswordMatch::Mailed;
    return PasswordMatch::None;
}

/// A mailed password lets the owner in too, for a day, and makes the game ask for a new one. Once the old password
/// has been used, the owner has no need of it, and whoever asked for it has none either.
bool acceptPassword(Call& call, const Identity& identity, Learner& owner) {
    const auto [password, temporary, until] = *call.db.row<QByteArray, QByteArray, qint64>(
        "SELECT password_hash, temporary_hash, temporary_until FROM identities WHERE login_type = ? AND name = ?",
        identity.type, identity.name);
    switch (matchOf(call, password, temporary, until, identity.passwordDigest)) {
    case PasswordMatch::Kept:
        call.db.run("UPDATE identities SET temporary_hash = NULL, temporary_until = NULL "
                    "WHERE login_type = ? AND name = ?",
                    identity.type, identity.name);
        return true;
    case PasswordMatch::Mailed: owner.flags.set(UserInfoExFlag::NeedChangePasword); return true;
    case PasswordMatch::None: return false;
    }
    return false;
}

/// Writes only what has changed, so that signing in again on a device holds no other writer back for it.
void rememberDevice(Call& call, LoginType type) {
    const QString& device = call.session.deviceKey();
    if (call.db.value<LoginType>("SELECT login_type FROM devices WHERE id = ?", device) != type)
        call.db.run("REPLACE INTO devices VALUES (?, ?)", device, type);
    if (type != LoginType::None &&
        !call.db.exists("SELECT 1 FROM device_logins WHERE device_id = ? AND login_type = ?", device, type))
        call.db.run("INSERT INTO device_logins VALUES (?, ?)", device, type);
}

/// What is remembered of devices whose sessions have ended to make room, unless another learner is signed in there.
void forgetDevices(Call& call, const QList<EndedSession>& ended) {
    for (const EndedSession& session : ended) {
        if (!session.madeRoom || call.db.exists("SELECT 1 FROM sessions WHERE device_id = ?", session.deviceKey))
            continue;
        call.db.run("DELETE FROM devices WHERE id = ?", session.deviceKey);
        call.db.run("DELETE FROM device_logins WHERE device_id = ?", session.deviceKey);
    }
}

/// The other domains drop what they kept open for a device of a learner once that learner's session there is gone,
/// or those rows would stay for every device that the learner has ever used. One that the learner still has there, as
/// after signing in again on it, goes on.
void endSessions(Call& call, QList<EndedSession> ended) {
    forgetDevices(call, ended);
    ended.removeIf([&](const EndedSession& session) {
        return session.learnerId == 0 || call.db.exists("SELECT 1 FROM sessions WHERE learner_id = ? AND device_id = ?",
                                                        session.learnerId, session.deviceKey);
    });
    if (ended.isEmpty())
        return;
    SessionsEnded notice{.sessions = std::move(ended)};
    call.announce(notice);
}

CheckDeviceIDAck checkDevice(Call& call, const CheckDeviceIDReq& request) {
    const auto last = call.db.value<LoginType>("SELECT login_type FROM devices WHERE id = ?",
                                               Secrets::hashDeviceId(request.deviceID));
    return {.newUserAutoLogin = false, .loginType = last.value_or(LoginType::Guest)};
}

LoginTypesWithDeviceIDAck loginTypes(Call& call, const LoginTypesWithDeviceIDReq& request) {
    return {.loginTypes =
                call.db.column<LoginType>("SELECT login_type FROM device_logins WHERE device_id = ? ORDER BY rowid",
                                          Secrets::hashDeviceId(request.deviceID))};
}

AuthenticationAck linkToMe(Call& call, const Identity& identity, const Learner* owner) {
    const Learner& me = call.me();
    if (owner && owner->id != me.id) {
        return {.result = Authentication::ExistOtherUser,
                .otherUserInfo = OtherUserInfoInPlatformID{
                    .myNickname = me.nickname, .otherNickname = owner->nickname, .loginType = identity.type}};
    }
    if (!owner)
        link(call, identity, me);
    rememberDevice(call, identity.type);
    return {.result = Authentication::Success};
}

/// Nobody can tell whose a provider's token is, so only a development server, whose people are samples, trusts one.
AuthenticationAck authenticate(Call& call, const AuthenticationReq& request, bool trustsProviders) {
    Texts::limit(request.deviceID, LongestDeviceId);
    const Identity identity = identityOf(request);
    const bool isProvider = identity.type != LoginType::Guest && identity.type != LoginType::Email;
    if (identity.type == LoginType::None || identity.name.isEmpty() || (isProvider && !trustsProviders))
        return {.result = Authentication::Fail};

    Learner* owner = ownerOf(call, identity);
    if (identity.type == LoginType::Email && !owner)
        return {.result = Authentication::NotExistAccount};
    if (identity.type == LoginType::Email) {
        // Taken before the password is tried, so that guesses sent at once are counted too.
        call.takeAllowance(Allowance::FailedSignIns);
        if (!acceptPassword(call, identity, *owner))
            return {.result = Authentication::IdPasswordDifferent};
        call.giveBackAllowance(Allowance::FailedSignIns);
    }
    if (request.setting)
        return linkToMe(call, identity, owner);

    if (!owner) {
        if (identity.type != LoginType::Guest && request.authType != AuthenticationType::AccountCreate)
            return {.result = Authentication::NotExistAccount};
        call.takeAllowance(Allowance::NewAccounts);
        owner = &Learners::create(call, request.countryType);
        link(call, identity, *owner);
    }
    endSessions(call, call.session.signIn(owner->id, request.deviceID));
    if (!call.session.isSignedIn())
        return {.result = Authentication::LoginRestriction};
    rememberDevice(call, identity.type);
    return {.result = Authentication::Success};
}

AuthenticationAck authenticateTrusting(Call& call, const AuthenticationReq& request) {
    return authenticate(call, request, true);
}

AuthenticationAck authenticateDoubting(Call& call, const AuthenticationReq& request) {
    return authenticate(call, request, false);
}

LoginRestrictionInfoAck restrictionInfo(Call& call, const LoginRestrictionInfoReq&) {
    const auto restriction = call.db.row<QString, QDateTime>(
        "SELECT reason, ends_at FROM restrictions WHERE learner_id = ?", call.session.learnerId());
    if (!restriction || call.session.isSignedIn())
        return {.restrictionDay = 0};
    const auto& [reason, end] = *restriction;
    if (!end.isValid())
        return {.restrictionDay = -1, .reason = reason};
    const qint64 days = std::clamp<qint64>(WallClock::utcNow().daysTo(end), 1, std::numeric_limits<qint16>::max());
    return {.restrictionDay = qint16(days),
            .reason = reason,
            .endDate = BinaryDateTime::toBinary(end, BinaryDateTime::Kind::Local)};
}

EmailUserCreateAck createEmailUser(Call& call, const EmailUserCreateReq& request) {
    static const QRegularExpression address(R"(\A[^@\s]{1,64}@[^@\s]{1,180}\.[^@\s.]{2,24}\z)");
    const Identity identity{LoginType::Email, *request.email, *request.password};
    if (!address.match(identity.name).hasMatch() || identity.passwordDigest.isEmpty())
        return {.result = EmailUserCreate::InvalidEmail};
    if (ownerOf(call, identity))
        return {.result = EmailUserCreate::ExistEmail};
    if (!request.setting)
        call.takeAllowance(Allowance::NewAccounts);
    passwordHash(call, identity.passwordDigest);

    link(call, identity, request.setting ? call.me() : Learners::create(call, request.countryType));
    return {.result = EmailUserCreate::Success};
}

/// Whether the digest is the password of the learner's address, or its mailed password while that lasts.
bool isMyPassword(Call& call, const QString& digest) {
    const auto row = call.db.row<QByteArray, QByteArray, qint64>(
        "SELECT password_hash, temporary_hash, temporary_until FROM identities WHERE learner_id = ? AND login_type = ?",
        call.me().id, LoginType::Email);
    if (!row)
        return false;
    const auto& [password, temporary, until] = *row;
    return matchOf(call, password, temporary, until, digest) != PasswordMatch::None;
}

/// The password is checked here and never sent: the answer names back the digest asked about only when it is right.
EmailAddressAck emailAddress(Call& call, const EmailAddressReq& request) {
    EmailAddressAck answer{.email = emailOf(call), .password = QString()};
    if (request.password->isEmpty())
        return answer;
    // Taken before the password is tried, as for a sign-in, so that guesses sent at once are counted too.
    call.takeAllowance(Allowance::FailedSignIns);
    if (!isMyPassword(call, request.password))
        return answer;
    call.giveBackAllowance(Allowance::FailedSignIns);
    answer.password = request.password;
    return answer;
}

void addEmail(Call& call, AccountDataAck& account) {
    account.email = emailOf(call);
}

void changePassword(Call& call, const User::ChangePasswordNtf& notice) {
    if (notice.password->isEmpty())
        throw Refusal{};
    const QByteArray hash = passwordHash(call, notice.password);
    call.db.run("UPDATE identities SET password_hash = ?, temporary_hash = NULL, temporary_until = NULL "
                "WHERE learner_id = ? AND login_type = ?",
                hash, call.me().id, LoginType::Email);
    call.me().flags.set(UserInfoExFlag::NeedChangePasword, false);
}

void putInOutbox(const QByteArray& guid, const QString& text) {
    QDir(DataFolder::path()).mkpath("outbox");
    QSaveFile mail(DataFolder::filePath("outbox/" + guid.toHex() + ".eml"));
    const QByteArray bytes = text.toUtf8();
    // Flushed before the commit, which would otherwise put a mail cut short by a full disk in place.
    if (!mail.open(QIODevice::WriteOnly) || mail.write(bytes) != bytes.size() || !mail.flush() || !mail.commit())
        throw std::runtime_error("the outbox cannot be written");
}

/// No mail leaves this machine: it is put in the data folder's outbox, once the password it holds is stored, so
/// that no mail holds a password that was never stored.
TempPasswordMailAck mailTemporaryPassword(Call& call, const TempPasswordMailReq& request) {
    const Learner* owner = ownerOf(call, {LoginType::Email, *request.email});
    if (!owner)
        return {.sendSuccess = false};
    call.takeAllowance(Allowance::FailedSignIns);
    const QString password = call.once("temporary " + request.email->toUtf8(),
                                       [] { return Secrets::newToken().left(TemporaryPasswordLength); });
    const QByteArray hash = passwordHash(call, Util::GetMd5Hash(password));
    call.db.run("UPDATE identities SET temporary_hash = ?, temporary_until = ? WHERE learner_id = ? AND login_type = ?",
                hash, WallClock::unixSeconds() + TemporaryPasswordSeconds, owner->id, LoginType::Email);

    const QString text = "To: " + *request.email + "\nSubject: Your temporary Lumora password\n\n" + password + '\n';
    call.afterCommit([guid = owner->guid, text] { putInOutbox(guid, text); });
    return {.sendSuccess = true};
}

AccountSocialLoginInfoAck linkedProviders(Call& call, const AccountSocialLoginInfoReq&) {
    const QList<LoginType> types = linkedTypes(call);
    return {.google = types.contains(LoginType::Google),
            .facebook = types.contains(LoginType::Facebook),
            .email = types.contains(LoginType::Email),
            .gameCenter = types.contains(LoginType::GameCenter),
            .kakao = types.contains(LoginType::Kakao),
            .line = types.contains(LoginType::Line),
            .apple = types.contains(LoginType::Apple)};
}

/// The last way into an account is never taken away.
void unlink(Call& call, LoginType type) {
    if (linkedTypes(call).size() > 1)
        call.db.run("DELETE FROM identities WHERE learner_id = ? AND login_type = ?", call.me().id, type);
}

void disconnect(Call& call, const DisconnectSocialLoginNtf& notice) {
    unlink(call, notice.loginType);
}

/// Succeeds without a session too, since the client repeats a request whose answer was lost.
void signOut(Call& call, const UserLogoutNtf&) {
    if (call.session.isSignedIn()) {
        // Or the next guest on this device would walk into a linked account. Another device's guest stays signed in.
        const Learner* guest = ownerOf(call, {LoginType::Guest, call.session.deviceKey()});
        if (guest && guest->id == call.me().id)
            unlink(call, LoginType::Guest);
        rememberDevice(call, LoginType::None);
    }
    endSessions(call, call.session.signOut());
}

void deleteAccount(Call& call) {
    rememberDevice(call, LoginType::None);
    call.db.run("DELETE FROM learners WHERE id = ?", call.me().id);
    call.session.signOut();
}

/// The answer is announced first, so that another domain can refuse.
MemberLeaveAck withdraw(Call& call, const MemberLeaveReq&) {
    MemberLeaveAck ack{.result = PacketResult::MemberLeave::Success};
    call.announce(ack);
    if (ack.result == PacketResult::MemberLeave::Success)
        deleteAccount(call);
    return ack;
}

void deleteTutorialAccount(Call& call, const TutorialAccountDeleteNtf&) {
    if (!call.me().flags.has(UserInfoExFlag::TutorialFinished))
        deleteAccount(call);
}

Etc::RedundantConnectCheckAck checkOtherDevices(Call& call, const Etc::RedundantConnectCheckReq&) {
    return {.diffAccountConnect = call.session.isOvertaken()};
}

} // namespace

void serveSignIn(Router& router) {
    constexpr auto Anyone = Router::Anyone;
    router.tables("SignIn", {Tables, TemporaryEnd, &hashDeviceIds});
    router.on(&checkDevice, Anyone);
    router.on(&loginTypes, Anyone);
    router.on(router.isDevelopment() ? &authenticateTrusting : &authenticateDoubting, Anyone);
    router.on(&restrictionInfo, Anyone);
    router.on(&createEmailUser, Anyone, Router::Changes);
    router.on(&mailTemporaryPassword, Anyone, Router::Changes);
    router.on(&signOut, Anyone);
    router.on(&emailAddress);
    router.on(&changePassword, Router::Changes);
    router.on(&linkedProviders);
    router.on(&disconnect, Router::Changes);
    router.on(&withdraw, Router::Changes);
    router.on(&deleteTutorialAccount, Router::Changes);
    router.on(&checkOtherDevices);
    router.when(&addEmail);
}

} // namespace Server
