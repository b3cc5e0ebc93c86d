#include "server/accounts/Session.h"
#include "core/WallClock.h"

#include "server/accounts/Secrets.h"

#include <utility>

namespace Server {
namespace {

/// A device's id signs its guest in, so what is stored of it is its hash.
void hashDeviceIds(Database& db) {
    for (const auto& [id, device] : db.rows<qint64, QString>("SELECT id, device_id FROM sessions"))
        db.run("UPDATE sessions SET device_id = ? WHERE id = ?", Secrets::hashDeviceId(device), id);
}

} // namespace

void Session::createTables(Database& db) {
    db.migrate("Session", {R"(
        CREATE TABLE sessions (
            id INTEGER PRIMARY KEY,
            token_hash BLOB NOT NULL UNIQUE,
            learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
            device_id TEXT NOT NULL,
            sealed_digest BLOB
        );
        CREATE TABLE restrictions (
            learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
            reason TEXT NOT NULL,
            ends_at INTEGER -- NULL for never
        ))",
                           // Sessions that were open before they could end count as used now.
                           R"(ALTER TABLE sessions ADD COLUMN last_used INTEGER;
                              UPDATE sessions SET last_used = CAST(strftime('%s', 'now') AS INTEGER))",
                           R"(CREATE INDEX sessions_by_device ON sessions (device_id);
                              CREATE INDEX sessions_by_learner ON sessions (learner_id, last_used);
                              CREATE INDEX sessions_by_use ON sessions (last_used))",
                           // Passwords are checked against their hash alone; no session keeps a copy.
                           "ALTER TABLE sessions DROP COLUMN sealed_digest", &hashDeviceIds,
                           // Each device goes on in its own course; a session from before takes the learner's.
                           "ALTER TABLE sessions ADD COLUMN device_course INTEGER"});
}

SessionToken SessionToken::of(const QByteArray& token) {
    return {.token = token, .hash = token.isEmpty() ? QByteArray() : Secrets::hashToken(token)};
}

Session::Session(Database& db, const SessionToken& token) : m_db(db), m_token(token.token), m_tokenHash(token.hash) {
    constexpr qint64 MarkSeconds = 60;
    if (m_token.isEmpty())
        return;
    const qint64 now = WallClock::unixSeconds();
    const auto stored = db.row<LearnerId, QString, qint64, std::optional<int>>(
        "SELECT learner_id, device_id, last_used, device_course FROM sessions WHERE token_hash = ?", m_tokenHash);
    if (!stored || std::get<2>(*stored) <= now - IdleSeconds)
        return;
    std::tie(m_learnerId, m_deviceKey, std::ignore, m_course) = *stored;
    m_isMarkDue = std::get<2>(*stored) < now - MarkSeconds;
}

/// A session in use is marked as used once a minute at most, so that reading seldom writes. The mark comes after the
/// request's own work, so that its slow work is done before it writes.
int Session::markUsed() {
    if (!std::exchange(m_isMarkDue, false) || m_learnerId == 0)
        return 0;
    return m_db.run("UPDATE sessions SET last_used = ? WHERE token_hash = ?", WallClock::unixSeconds(), m_tokenHash);
}

bool Session::isSignedIn() const {
    if (!m_isSignedIn) {
        m_isSignedIn = m_learnerId != 0 && !m_db.exists("SELECT 1 FROM restrictions WHERE learner_id = ? AND "
                                                        "(ends_at IS NULL OR ends_at > ?)",
                                                        m_learnerId, WallClock::utcNow());
    }
    return *m_isSignedIn;
}

/// A learner keeps a session on each of the devices last signed in on, up to MostSessions; the one used longest ago
/// ends first.
QList<EndedSession> Session::signIn(LearnerId learnerId, const QString& deviceId) {
    QList<EndedSession> ended;
    m_deviceKey = Secrets::hashDeviceId(deviceId);
    const auto end = [&](Sql which, Sql remove, const auto& value) {
        const auto sessions = m_db.rows<LearnerId, QString>(which, value);
        for (const auto& [learner, device] : sessions)
            ended.append({.learnerId = learner, .deviceKey = device});
        if (!sessions.empty())
            m_db.run(remove, value);
    };
    const qint64 now = WallClock::unixSeconds();
    if (!m_token.isEmpty()) {
        end("SELECT learner_id, device_id FROM sessions WHERE token_hash = ?",
            "DELETE FROM sessions WHERE token_hash = ?", m_tokenHash);
    }
    m_db.run("DELETE FROM sessions WHERE learner_id = ? AND device_id = ?", learnerId, m_deviceKey);
    end("SELECT learner_id, device_id FROM sessions WHERE last_used <= ?", "DELETE FROM sessions WHERE last_used <= ?",
        now - IdleSeconds);
    m_token = Secrets::newToken();
    m_tokenHash = Secrets::hashToken(m_token);
    m_isMarkDue = false;
    m_learnerId = learnerId;
    m_course.reset();
    m_isSignedIn.reset();
    m_db.run("INSERT INTO sessions (token_hash, learner_id, device_id, last_used) VALUES (?, ?, ?, ?)", m_tokenHash,
             learnerId, m_deviceKey, now);

    constexpr Sql Oldest = "SELECT id, device_id FROM sessions WHERE learner_id = ? "
                           "ORDER BY last_used DESC, id DESC LIMIT -1 OFFSET ?";
    for (const auto& [id, device] : m_db.rows<qint64, QString>(Oldest, learnerId, MostSessions)) {
        m_db.run("DELETE FROM sessions WHERE id = ?", id);
        ended.append({.learnerId = learnerId, .deviceKey = device, .madeRoom = true});
    }
    return ended;
}

/// The session's row is read again rather than taken from what this request knows of it: an expired session is read
/// as nobody's, yet its row and whatever its device left open are still there.
QList<EndedSession> Session::signOut() {
    QList<EndedSession> ended;
    if (!m_tokenHash.isEmpty()) {
        for (const auto& [learner, device] : m_db.rows<LearnerId, QString>(
                 "SELECT learner_id, device_id FROM sessions WHERE token_hash = ?", m_tokenHash))
            ended.append({.learnerId = learner, .deviceKey = device});
    }
    if (!ended.isEmpty())
        m_db.run("DELETE FROM sessions WHERE token_hash = ?", m_tokenHash);
    m_token.clear();
    m_tokenHash.clear();
    m_isMarkDue = false;
    m_learnerId = 0;
    m_course.reset();
    m_isSignedIn.reset();
    return ended;
}

void Session::setCourse(int course) {
    if (m_tokenHash.isEmpty() || std::exchange(m_course, course) == course)
        return;
    m_db.run("UPDATE sessions SET device_course = ? WHERE token_hash = ?", course, m_tokenHash);
}

/// A session that has ended unused is no connection, though it stays in the table until the next sign-in clears it.
bool Session::isOvertaken() const {
    return m_db.exists("SELECT 1 FROM sessions WHERE learner_id = ? AND last_used > ? "
                       "AND id > (SELECT id FROM sessions WHERE token_hash = ?)",
                       m_learnerId, WallClock::unixSeconds() - IdleSeconds, m_tokenHash);
}

} // namespace Server
