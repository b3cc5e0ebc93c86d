#pragma once

#include "server/Database.h"

namespace Server {

/// A learner's row. The client knows learners by their `guid` instead.
using LearnerId = qint64;

/// A cookie's token with the hash by which it is stored, hashed once for each request however often it is run.
struct SessionToken {
    QByteArray token;
    QByteArray hash; ///< Empty with the token.

    static SessionToken of(const QByteArray& token);
};

/// A learner's session on a device that has ended, and so everything kept for that device alone may go.
struct EndedSession {
    LearnerId learnerId = 0;
    QString deviceKey;
    bool madeRoom = false; ///< Ended for a newer one of the learner's, rather than by going unused or another sign-in.
};

/// Announced when sessions have ended, for each domain to drop what it kept open for those devices of their learners.
struct SessionsEnded {
    QList<EndedSession> sessions;
};

/// Who is signed in behind a cookie. The database holds only a hash of the cookie's token.
class Session {
public:
    /// A session that has not been used for so long has ended.
    static constexpr qint64 IdleSeconds = qint64{30} * 24 * 60 * 60;
    /// Sessions that one learner keeps open, each on a device of its own.
    static constexpr int MostSessions = 20;

    static void createTables(Database& db);

    Session(Database& db, const SessionToken& token);

    /// The session of a restricted learner knows who that is, but does not count as signed in.
    bool isSignedIn() const;
    LearnerId learnerId() const { return m_learnerId; }
    /// The hash of the device's id, as it is stored (Secrets::hashDeviceId).
    const QString& deviceKey() const { return m_deviceKey; }
    /// What the client's cookie must hold from now on.
    const QByteArray& token() const { return m_token; }
    /// Its hash, as it is stored; empty with the token.
    const QByteArray& tokenHash() const { return m_tokenHash; }

    /// Begins anew, with a fresh token. Gives the sessions that it ended: the cookie's own, which goes on in the new
    /// one if it was this learner's on this device, those long unused and those of the learner that made room.
    QList<EndedSession> signIn(LearnerId learnerId, const QString& deviceId);
    /// Gives the session that it ended, if the cookie still had one, expired or not.
    QList<EndedSession> signOut();

    /// Whether markUsed() will write: the session has not been marked for a while.
    bool isMarkDue() const { return m_isMarkDue && m_learnerId != 0; }
    /// Notes that the session was used now, once the request's work is done: the rows that the mark changed.
    int markUsed();

    /// Whether the same learner has signed in on another device since.
    bool isOvertaken() const;

    /// The course that the device last went to, which each of a learner's devices keeps apart; none until it goes to
    /// one, when the learner's last course anywhere stands for it.
    std::optional<int> course() const { return m_course; }
    void setCourse(int course);

private:
    Database& m_db;
    QByteArray m_token;
    QByteArray m_tokenHash;
    LearnerId m_learnerId = 0;
    QString m_deviceKey;
    bool m_isMarkDue = false;
    std::optional<int> m_course;
    mutable std::optional<bool> m_isSignedIn; ///< Asked once for each learner signed in.
};

} // namespace Server
