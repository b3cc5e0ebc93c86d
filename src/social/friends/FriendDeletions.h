#pragma once

#include "engine/GenericMonoSingleton.h"
#include "protocol/Common.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

class LatestAnswer;
class RisingRows;
class UserList;
namespace ThPacket::StudyMember {
struct MyFriendAck;
struct MyFriendItem;
} // namespace ThPacket::StudyMember

/// Keeps a paged list of friends true while the learner parts from friends and while friends sign in and move in it.
///
/// Parting from friends: the notice goes at once and the callers take the friend's rows out at once, but the server
/// answers requests side by side: a page of friends asked for before it has taken a deletion may still bring the friend
/// back. So a list that deletions have emptied asks for its next page only once nothing more can come of any deletion
/// on its way, taken, refused or given up, and a page leaves out the friends whose deletion the server may not have
/// had when it answered.
class FriendDeletions : public QObject, public GenericMonoSingleton<FriendDeletions> {
    Q_OBJECT
public:
    static constexpr bool KeepAcrossScenes = true;
    using FriendItemPtr = std::shared_ptr<ThPacket::StudyMember::MyFriendItem>;

    /// What a page of friends asked for at this moment is to leave out when it comes. One made otherwise than by
    /// `mark()` leaves out nobody.
    class Mark {
    public:
        /// The friend's deletion was on its way when the page was asked for, or was made since.
        bool covers(const QByteArray& userGUID) const;

    private:
        friend class FriendDeletions;
        QSet<QByteArray> m_onTheWay;
        int m_made = std::numeric_limits<int>::max(); ///< The deletions made before it; those after it are covered.
    };

    /// Tells the server that the learner parts from that friend.
    void send(const QByteArray& userGUID);
    static Mark mark();
    /// Once no deletion is on its way, tells the open lists of friends, which refill if deletions have emptied them.
    void refill();

    /// Has a list of friends ask for its next page whenever the deletions on their way are all done with while it shows
    /// none though the server counts some. Emptied, a list would say that there are no friends, or lose their section.
    template <class List>
    static void refills(List* list) {
        connect(&Instance(), &FriendDeletions::allTaken, list, [list] {
            if (list->shownFriends() == 0 && list->friendCount() > 0)
                list->OnScrolledToEnd();
        });
    }

    /// Takes a page of friends into `list`: those it holds already are passed over, and those that `leftOut` covers
    /// count as new to it but are not given to `add`. True when the page after it is to be asked for at once; when the
    /// page left a friend out and no more is to come of it, the emptied lists refill once the deletions are done with.
    static bool takePage(const ThPacket::StudyMember::MyFriendAck& page, const Mark& leftOut, const UserList& list,
                         RisingRows& rows, int total, const std::function<void(const FriendItemPtr&)>& add);
    /// How many friends of a page asked for with `leftOut` it covers. A list's first page brings the server's count
    /// with it, which the server may have read before it took their deletion: the list takes them out of it.
    static int covered(const ThPacket::StudyMember::MyFriendAck& page, const Mark& leftOut);

    /// A list of friends that has come to its end with fewer than the server counts goes through its pages once more,
    /// for the friends who rose past the rows shown while it paged: what differs from list to list.
    struct SecondPass {
        QObject* popup;        ///< The list's popup: a page is taken only while it lasts.
        LatestAnswer& pages;   ///< Lets through only the answer to the page of the list asked for last.
        bool& isPaging;        ///< A page of the list is on its way.
        const UserList& users; ///< The rows that the list holds, looked up by friend.
        SortType sort;
        /// The friends that the list shows, or none while it has no place for them.
        std::function<std::optional<qsizetype>()> shown;
        /// Puts a friend whom the list lacks in their place in its order.
        std::function<void(const FriendItemPtr&)> insert;
        std::function<void()> changed;
    };
    /// Goes through the list's pages from `page` on, and gives each friend that it lacks to `insert`, but those deleted
    /// meanwhile, until it lacks none, a page comes short or it was the last that the server's count holds.
    static void lookAgain(int page, const SecondPass& pass);

signals:
    /// No deletion is on its way any more.
    void allTaken();

private:
    void settle(const QByteArray& userGUID);
    /// A sign-out drops the calls still to be tried again, and with them the deletions that would never be answered.
    void forgetOtherSessions();

    QHash<QByteArray, int> m_onTheWay; ///< How many deletions of each friend have not been done with yet.
    QHash<QByteArray, int> m_lastMade; ///< The number of each friend's last deletion, counted from 1.
    int m_made = 0;
    int m_session = 0; ///< The sign-outs counted when the deletions on their way were sent.
};
