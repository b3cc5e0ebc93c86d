#pragma once

#include "core/LatestAnswer.h"
#include "core/PagedRows.h"
#include "protocol/Common.h"
#include "social/friends/FriendDeletions.h"
#include "social/friends/UserListItem.h"
#include "ui/popup/PopupBase.h"

namespace ThPacket::StudyMember {
struct FriendBlockListAck;
struct MyFriendAck;
} // namespace ThPacket::StudyMember

/// Finds learners by the start of their nickname, to ask them to be friends.
class Popup_UGUI_FriendsSearch : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_FriendsSearch> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserList* list READ list CONSTANT)
    Q_PROPERTY(bool showsNotice MEMBER m_showsNotice NOTIFY changed)
public:
    Q_INVOKABLE void OnSubmitSearch(const QString& text);
    /// Says what is wrong with a text that cannot be searched for.
    static bool IsValidNickname(const QString& value);

    UserList* list() { return &m_list; }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }

    UserList m_list{this};
    bool m_showsNotice = false;
    LatestAnswer m_searches; ///< Only the names searched for last are shown.
};

/// The learners whom the learner has blocked, who can be let back.
class Popup_UGUI_FriendsBlocked : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_FriendsBlocked> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserList* list READ list CONSTANT)
    Q_PROPERTY(QString countText MEMBER m_countText NOTIFY changed)
public:
    static void Create();
    void Refresh();

    UserList* list() { return &m_list; }

signals:
    void changed();

private:
    void InitInstance() override;

    UserList m_list{this};
    QString m_countText;
    int m_max = 0;
};

/// The learner's friends, to part from; the longest away first, or the most recently seen.
class Popup_UGUI_FriendsManage : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_FriendsManage> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserList* list READ list CONSTANT)
    Q_PROPERTY(QString countText MEMBER m_countText NOTIFY changed)
    Q_PROPERTY(QString sortText MEMBER m_sortText NOTIFY changed)
public:
    using MyFriendAckPtr = std::shared_ptr<ThPacket::StudyMember::MyFriendAck>;

    static void Create();
    /// Shows the first page of friends, in that order, but those whom `leftOut`, marked as it was asked for, covers.
    void Init(const MyFriendAckPtr& friends, const FriendDeletions::Mark& leftOut, SortType sort = SortType::Ascending);
    Q_INVOKABLE void OnClickArrange();
    Q_INVOKABLE void OnScrolledToEnd();
    /// A friend parted from elsewhere; false if they were no longer in the list.
    bool RemoveFriend(const QByteArray& userGUID);
    qsizetype shownFriends() const { return m_friends.size(); }
    /// The server's count of all the learner's friends.
    int friendCount() const { return m_total; }

    UserList* list() { return &m_list; }

signals:
    void changed();

private:
    void InitInstance() override;
    void rebuild();
    /// Whether `one` goes before `other` in the order shown.
    bool goesBefore(const ThPacket::StudyMember::MyFriendItem& one,
                    const ThPacket::StudyMember::MyFriendItem& other) const;
    /// Asks for a page of the second pass through the friends, for those that the first passed over.
    void lookAgain(int page);
    void addCell(const ThPacket::StudyMember::MyFriendItem& item, int row = -1);
    void confirmDeletion(const MemberItemPtr& member);
    void showCount();

    UserList m_list{this};
    QList<std::shared_ptr<ThPacket::StudyMember::MyFriendItem>> m_friends;
    SortType m_sort = SortType::Ascending;
    QString m_countText;
    QString m_sortText;
    int m_total = 0;
    int m_max = 0;
    RisingRows m_rows;    ///< How far the friends have come.
    LatestAnswer m_pages; ///< Only the answer to the list asked for last is taken.
    bool m_isPaging = false;
};
