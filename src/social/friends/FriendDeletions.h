#pragma once

#include "engine/GenericMonoSingleton.h"

#include <QByteArray>
#include <QHash>
#include <QSet>

/// Parting from friends. The notice goes at once and the callers take the friend's rows out at once, but the server
/// answers requests side by side: a page of friends asked for before it has taken a deletion may still bring the friend
/// back. So a list that deletions have emptied asks for its next page only once every deletion on its way has been
/// taken, and a page leaves out the friends whose deletion the server may not have had when it answered.
class FriendDeletions : public QObject, public GenericMonoSingleton<FriendDeletions> {
public:
    static constexpr bool KeepAcrossScenes = true;

    /// What a page of friends asked for at this moment is to leave out when it comes.
    class Mark {
    public:
        /// The friend's deletion was on its way when the page was asked for, or was made since.
        bool covers(const QByteArray& userGUID) const;

    private:
        friend class FriendDeletions;
        QSet<QByteArray> m_onTheWay;
        int m_made = 0;
    };

    /// Tells the server that the learner parts from that friend.
    void send(const QByteArray& userGUID);
    static Mark mark();
    /// Once no deletion is on its way, each open list of friends that has none left to show though the server counts
    /// some asks for its next page. Emptied, a list would say that there are no friends, or lose their section.
    void refill();

private:
    void settle(const QByteArray& userGUID);
    /// A sign-out drops the calls still to be tried again, and with them the deletions that would never be answered.
    void forgetOtherSessions();

    QHash<QByteArray, int> m_onTheWay; ///< How many deletions of each friend the server has not answered yet.
    QHash<QByteArray, int> m_lastMade; ///< The number of each friend's last deletion, counted from 1.
    int m_made = 0;
    int m_session = 0; ///< The sign-outs counted when the deletions on their way were sent.
};
