#include "server/accounts/Session.h"
#include "core/WallClock.h"

#include "server/accounts/Secrets.h"

namespace Server {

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
        ))"});
}

Session::Session(Database& db, const QByteArray& token) : m_db(db), m_token(token) {
    const auto stored = db.row<LearnerId, QString>("SELECT learner_id, device_id FROM sessions WHERE token_hash = ?",
                                                   Secrets::hashToken(token));
    if (stored)
        std::tie(m_learnerId, m_deviceId) = *stored;
}

bool Session::isSignedIn() const {
    return m_learnerId != 0 &&
           !m_db.exists("SELECT 1 FROM restrictions WHERE learner_id = ? AND (ends_at IS NULL OR ends_at > ?)",
                        m_learnerId, WallClock::utcNow());
}

void Session::signIn(LearnerId learnerId, const QString& deviceId) {
    m_deviceId = deviceId;
    m_db.run("DELETE FROM sessions WHERE token_hash = ? OR (learner_id = ? AND device_id = ?)",
             Secrets::hashToken(m_token), learnerId, deviceId);
    m_token = Secrets::newToken();
    m_learnerId = learnerId;
    m_db.run("INSERT INTO sessions (token_hash, learner_id, device_id) VALUES (?, ?, ?)", Secrets::hashToken(m_token),
             learnerId, deviceId);
}

void Session::signOut() {
    m_db.run("DELETE FROM sessions WHERE token_hash = ?", Secrets::hashToken(m_token));
    m_token.clear();
    m_learnerId = 0;
}

bool Session::isOvertaken() const {
    return m_db.exists("SELECT 1 FROM sessions WHERE learner_id = ? "
                       "AND id > (SELECT id FROM sessions WHERE token_hash = ?)",
                       m_learnerId, Secrets::hashToken(m_token));
}

QString Session::passwordDigest() const {
    const auto sealed =
        m_db.value<QByteArray>("SELECT sealed_digest FROM sessions WHERE token_hash = ?", Secrets::hashToken(m_token));
    return QString::fromUtf8(Secrets::unseal(sealed.value_or(QByteArray()), m_token));
}

void Session::setPasswordDigest(const QString& digest) {
    m_db.run("UPDATE sessions SET sealed_digest = ? WHERE token_hash = ?", Secrets::seal(digest.toUtf8(), m_token),
             Secrets::hashToken(m_token));
}

} // namespace Server
