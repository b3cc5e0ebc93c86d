#pragma once

#include "core/LatestAnswer.h"
#include "core/PagedRows.h"
#include "social/friends/FriendDeletions.h"
#include "social/friends/UserListItem.h"
#include "ui/popup/PopupBase.h"

namespace ThPacket::StudyMember {
struct MyFriendAck;
}

/// The friends tab of home: the requests received, members recommended and the learner's friends, each under its
/// divider, with the count of friends against the most allowed. Friends come a page at a time as the list ends.
class Popup_UGUI_Friends : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_Friends> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserList* list READ list CONSTANT)
    Q_PROPERTY(QString friendCountText MEMBER m_friendCountText NOTIFY changed)
public:
    using MyFriendAckPtr = std::shared_ptr<ThPacket::StudyMember::MyFriendAck>;
    /// Asks for the three lists, then opens the popup with them, or fills the open one anew.
    /// `dropped` runs when the list comes only after the learner has gone on, and opens nowhere.
    static void Create(const Callback<>& dropped = {});
    /// Asks for the three lists again and fills the open popup with them; once it has closed, they open nothing.
    static void Refresh();

    /// Fills the list anew; the friends whom `leftOut`, marked as the page of friends was asked for, covers stay out.
    void Init(const QList<MemberItemPtr>& requests, const QList<MemberItemPtr>& recommended,
              const MyFriendAckPtr& friends, const FriendDeletions::Mark& leftOut);

    /// The list has come to rest at its end.
    Q_INVOKABLE void OnScrolledToEnd();
    Q_INVOKABLE void OnClickRank();
    Q_INVOKABLE void OnClickBlock();
    Q_INVOKABLE void OnClickSearchFriends();
    Q_INVOKABLE void OnClickAddFriends();
    Q_INVOKABLE void OnClickManage();

    UserList* list() { return &m_list; }
    int friendCount() const { return m_friendCount; }
    qsizetype shownFriends() const { return m_list.sectionSize(DividerType::MyFriend); }
    /// A friend deleted elsewhere leaves the list and the count.
    void removeFriend(const QByteArray& userGUID);
    /// A learner just blocked leaves the list, and their request the count of requests.
    void dropBlocked(const QByteArray& userGUID);

signals:
    void changed();

private:
    static void ask(bool opens, const Callback<>& dropped);
    void InitInstance() override {
        top()->Init(false, false, true);
        FriendDeletions::refills(this);
    }
    /// Adds the friends of a page not held yet, but those that `leftOut` covers; true when the page after it is to be
    /// asked for at once.
    bool addFriends(const MyFriendAckPtr& page, const FriendDeletions::Mark& leftOut = {});
    /// Asks for a page of the second pass through the friends, for those that the first passed over.
    void lookAgain(int page);
    void showCount();

    UserList m_list{this};
    QString m_friendCountText;
    int m_friendCount = 0; ///< The server's count of all the learner's friends.
    int m_mostFriends = 0;
    RisingRows m_rows;       ///< How far the friends have come.
    LatestAnswer m_pages;    ///< Only the answer to the list asked for last is taken.
    bool m_isPaging = false; ///< A page is on its way; the next is asked for once it is here.
};
