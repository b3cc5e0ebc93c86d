#pragma once

#include "core/Callback.h"
#include "profile/Portrait.h"
#include "protocol/Forward.h"

#include <QAbstractListModel>

#include <functional>

namespace ThPacket::Board {
struct FriendNewsItem;
}
namespace ThPacket::StudyMember {
struct MyFriendItem;
struct StudyFriendItem;
} // namespace ThPacket::StudyMember

class UserList;

namespace Social {
Q_NAMESPACE
/// The sections of a list of people, each headed by a divider.
enum class DividerType { Accept, Recommend, MyFriend, Study, Reserve };
Q_ENUM_NS(DividerType)
} // namespace Social
using Social::DividerType;

/// The cell of every list of people: a member, what the list says of them and its buttons; or a section's divider.
/// Each mode fills the whole cell and binds its buttons anew, so a cell shows only what its last Init...() gave it.
class UserListItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("lists make their cells")
    Q_PROPERTY(bool isDivider READ isDivider NOTIFY changed)
    Q_PROPERTY(QString dividerText MEMBER m_dividerText NOTIFY changed)
    Q_PROPERTY(Portrait* portrait READ portrait CONSTANT)
    Q_PROPERTY(bool showsMember MEMBER m_showsMember NOTIFY changed)
    Q_PROPERTY(QString nickname MEMBER m_nickname NOTIFY changed)
    Q_PROPERTY(int level MEMBER m_level NOTIFY changed)
    Q_PROPERTY(bool showsLevel MEMBER m_showsLevel NOTIFY changed)
    Q_PROPERTY(QString secondLine MEMBER m_secondLine NOTIFY changed)
    Q_PROPERTY(QString timeText MEMBER m_timeText NOTIFY changed)
    Q_PROPERTY(QString time2Text MEMBER m_time2Text NOTIFY changed)
    Q_PROPERTY(QString rankText MEMBER m_rankText NOTIFY changed)
    /// Ranks 1 to 100 are drawn in the top colour; 0 (not ranked) and those below the top in the other.
    Q_PROPERTY(bool isTopRank MEMBER m_isTopRank NOTIFY changed)
    Q_PROPERTY(QString scoreText MEMBER m_scoreText NOTIFY changed)
    Q_PROPERTY(QString winText MEMBER m_winText NOTIFY changed)
    Q_PROPERTY(QString turnText MEMBER m_turnText NOTIFY changed)
    Q_PROPERTY(bool showsFastBonus MEMBER m_showsFastBonus NOTIFY changed)
    Q_PROPERTY(bool recommended MEMBER m_recommended NOTIFY changed)
    Q_PROPERTY(bool showsAdd MEMBER m_showsAdd NOTIFY changed)
    Q_PROPERTY(bool showsSubtract MEMBER m_showsSubtract NOTIFY changed)
    Q_PROPERTY(bool showsYes MEMBER m_showsYes NOTIFY changed)
    Q_PROPERTY(bool showsNo MEMBER m_showsNo NOTIFY changed)
    Q_PROPERTY(bool showsToggle MEMBER m_showsToggle NOTIFY changed)
    Q_PROPERTY(bool toggled MEMBER m_toggled NOTIFY changed)
    Q_PROPERTY(bool showsSendCard MEMBER m_showsSendCard NOTIFY changed)
    Q_PROPERTY(bool showsDirectTurn MEMBER m_showsDirectTurn NOTIFY changed)
    Q_PROPERTY(bool showsBan MEMBER m_showsBan NOTIFY changed)
    Q_PROPERTY(bool showsDelegate MEMBER m_showsDelegate NOTIFY changed)
    Q_PROPERTY(bool showsLeave MEMBER m_showsLeave NOTIFY changed)
    Q_PROPERTY(bool showsBattle MEMBER m_showsBattle NOTIFY changed)
    Q_PROPERTY(QString newsText MEMBER m_newsText NOTIFY changed)
    Q_PROPERTY(QString chatText MEMBER m_chatText NOTIFY changed)
    Q_PROPERTY(int newCount MEMBER m_newCount NOTIFY changed)
    Q_PROPERTY(QString newCountText READ newCountText NOTIFY changed)
    /// The whole cell is a button.
    Q_PROPERTY(bool tappable MEMBER m_tappable NOTIFY changed)
    /// Any of the buttons above shows.
    Q_PROPERTY(bool hasButtons READ hasButtons NOTIFY changed)
public:
    explicit UserListItem(UserList* list);

    /// The list that shows the cell, which its actions edit.
    UserList* list() const;
    const MemberItemPtr& member() const { return m_member; }
    DividerType dividerType() const { return m_divider; }
    bool isDivider() const { return m_isDivider; }
    bool hasButtons() const {
        return m_showsBattle || m_showsAdd || m_showsSubtract || m_showsYes || m_showsNo || m_showsBan ||
               m_showsDelegate || m_showsLeave || m_showsToggle || m_showsDirectTurn || m_showsSendCard;
    }

    void InitDivider(DividerType type);
    void InitCommon(const MemberItemPtr& member);
    void InitMyFriend(const ThPacket::StudyMember::MyFriendItem& item);
    void InitRecommendedFriend(const MemberItemPtr& member);
    void InitAcceptFriend(const MemberItemPtr& member);
    void InitFriendsBlocked(const MemberItemPtr& member);
    void InitFriendsSearch(const MemberItemPtr& member);
    void InitFriendsRanking(const RankingItem& item);
    void InitRanking(const RankingItem& item, bool isBattle);
    /// A learner to open a friend room with.
    void InitMoveHouse(const MemberItemPtr& member);
    /// A learner who asked for a friend room with the learner: to accept or refuse.
    void InitReserve(const MemberItemPtr& member);
    /// A friend who has a room with the learner, and how long ago they were last seen: the room can be removed.
    void InitBuildingFriendRemove(const ThPacket::StudyMember::StudyFriendItem& item);
    /// Whether the cell offers its member a friend room.
    bool isAddable() const { return m_isAddable; }
    /// Whether the cell shows a request for a friend room.
    bool isReserve() const { return m_isReserve; }
    /// A friend to tick for a new friend room.
    void InitBuildingFriendsInvite(const MemberItemPtr& member);
    /// A friend room where it is the learner's turn: its friend, course and turn.
    void InitFriendRoomInfo(const RoomInfo& room);
    /// What a friend did, told by the news's own text or else by its text's key and arguments, after the course.
    void InitNews(const ThPacket::Board::FriendNewsItem& item);
    /// A conversation: its last line, when, and how many lines are unread. A tap opens it.
    void InitChat(const ChattingRoomInfo& room);
    /// The unread lines as the row's badge shows them.
    QString newCountText() const;
    /// The text of a news item whose server gave none: only a text with arguments names its course.
    static QString newsTextOf(const ThPacket::Board::FriendNewsItem& item);
    /// An online friend to invite to a battle: the battle button alone, which runs onBattle.
    void InitBattleInvite(const MemberItemPtr& member);
    /// A member with nothing to do, as another group's member list shows them.
    void InitMember(const MemberItemPtr& member) { InitCommon(member); }

    void SetButtons(bool add, bool subtract, bool yes, bool no, bool toggle = false);
    void HideButtons();
    void HideTime();
    void SetTime(int minutesAgo);
    /// The time that the cell shows, in minutes ago: for a friend, when they were last seen.
    int minutesAgo() const { return m_minutesAgo; }
    /// The second time text, which lists of rooms and of friends to manage show.
    void SetTime2(int minutesAgo);
    void SetSecondLine(const QString& text);
    void SetTurn(const QString& text, bool fastBonus);
    void SetToggle(bool isOn);
    /// The rank's text: "-" for a learner without one.
    void SetRank(const QString& text);
    void SetCardButtons(bool sendCard, bool directTurn);
    /// The buttons of a study group's lists: expel, hand over the leadership, leave.
    void SetGroupButtons(bool ban, bool delegate, bool leave);
    /// Shows a line of news instead of the member's nickname, level and group.
    void SetNews(const QString& text);

    // What the list or the mode does when a button is pressed.
    Callback<> onAdd;
    Callback<> onSubtract;
    Callback<> onYes;
    Callback<> onNo;
    Callback<bool> onToggle;
    Callback<> onSendCard;
    Callback<> onDirectTurn;
    Callback<> onBan;
    Callback<> onDelegate;
    Callback<> onLeave;
    Callback<> onBattle;

    Callback<> onCell;

    Q_INVOKABLE void OnClickCell() { onCell(); }
    Q_INVOKABLE void OnClickAdd() { onAdd(); }
    Q_INVOKABLE void OnClickSubtract() { onSubtract(); }
    Q_INVOKABLE void OnClickYes() { onYes(); }
    Q_INVOKABLE void OnClickNo() { onNo(); }
    Q_INVOKABLE void OnToggle(bool isOn);
    Q_INVOKABLE void OnClickSendCard() { onSendCard(); }
    Q_INVOKABLE void OnClickDirectTurn() { onDirectTurn(); }
    Q_INVOKABLE void OnClickBan() { onBan(); }
    Q_INVOKABLE void OnClickDelegate() { onDelegate(); }
    Q_INVOKABLE void OnClickLeave() { onLeave(); }
    Q_INVOKABLE void OnClickBattle() { onBattle(); }

    Portrait* portrait() { return &m_portrait; }

    /// The divider's text for a section.
    static QString dividerTextOf(DividerType type);

signals:
    void changed();

private:
    /// Holds back `changed` until the outermost of them goes, and then gives it once: a row binds to all that the
    /// cell holds, and each signal makes it read everything again.
    class Batch {
    public:
        explicit Batch(UserListItem& cell);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        UserListItem& m_cell;
    };

    void notify();
    void requestFriend(bool fromSearch);
    void accept();
    void refuse();
    void unblock();
    void acceptRoomRequest();
    void refuseRoomRequest();
    void removeRoom(const QByteArray& roomGUID);

    Portrait m_portrait{this};
    MemberItemPtr m_member;
    DividerType m_divider{};
    bool m_isDivider = false;
    QString m_dividerText;
    bool m_showsMember = false;
    QString m_nickname;
    int m_level = 1;
    bool m_showsLevel = true;
    QString m_secondLine;
    QString m_timeText;
    int m_minutesAgo = 0;
    QString m_time2Text;
    bool m_isAddable = false;
    bool m_isReserve = false;
    QString m_rankText;
    bool m_isTopRank = false;
    QString m_scoreText;
    QString m_winText;
    QString m_turnText;
    bool m_showsFastBonus = false;
    bool m_recommended = false;
    bool m_showsAdd = false;
    bool m_showsSubtract = false;
    bool m_showsYes = false;
    bool m_showsNo = false;
    bool m_showsToggle = false;
    bool m_toggled = false;
    bool m_showsSendCard = false;
    bool m_showsDirectTurn = false;
    bool m_showsBan = false;
    bool m_showsDelegate = false;
    bool m_showsLeave = false;
    bool m_showsBattle = false;
    QString m_newsText;
    QString m_chatText;
    int m_newCount = 0;
    bool m_tappable = false;
    /// A friend request or an answer to one is out: the row's buttons send nothing more until it comes back.
    bool m_isSending = false;
    int m_batching = 0;
    bool m_changedInBatch = false;
};

/// The cells of a list of people, in order. Removing the last member of a section removes its divider too.
class UserList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QAbstractListModel::QAbstractListModel;

    /// A new cell at the end.
    UserListItem& add();
    /// A new cell at `row`, which the rows from there on follow.
    UserListItem& insert(int row);
    UserListItem& addDivider(DividerType type);
    void clear();
    /// Empties the list as it begins, for the cells added while it lasts to make it anew.
    class Refill {
    public:
        explicit Refill(UserList& list);
        Refill(const Refill&) = delete;
        Refill& operator=(const Refill&) = delete;
    };
    /// Takes the cell out, and the divider before it when it was the last of its section.
    void remove(const UserListItem* cell);
    void removeMember(const QByteArray& userGUID);
    /// Takes out every member that matches, each with the divider of a section that it leaves empty.
    void removeWhere(const std::function<bool(const UserListItem& cell)>& matches);
    UserListItem* at(int row) const {
        return row >= 0 && row < int(m_cells.size()) ? m_cells[size_t(row)].get() : nullptr;
    }
    UserListItem* find(const QByteArray& userGUID) const;
    /// The row of the cell, or of the divider of the section; -1 where there is none.
    int rowOf(const UserListItem* cell) const;
    int rowOf(DividerType type) const;
    bool hasDivider(DividerType type) const;
    /// The rows under the divider, up to the next one; none without it.
    int sectionSize(DividerType type) const;
    int size() const { return int(m_cells.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "cell"}}; }

signals:
    /// A cell's action has changed what the list holds, or what the learner's counts are.
    void edited();

private:
    /// Cells taken out stay, as children of the list, until it goes: a row may be taking them out, and the rows
    /// that the view keeps for reuse still bind to them.
    void retire(int first, int end);
    using Cells = std::vector<std::unique_ptr<UserListItem>>;
    /// The divider among the content; `m_cells.end()` without it.
    Cells::const_iterator findDivider(DividerType type) const;

    Cells m_cells;
};
