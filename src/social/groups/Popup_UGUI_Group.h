#pragma once

#include "core/LatestAnswer.h"
#include "core/PagedRows.h"
#include "profile/Portrait.h"
#include "social/friends/UserListItem.h"
#include "social/groups/GroupListItem.h"
#include "social/posts/BoardListItem.h"
#include "ui/popup/PopupBase.h"

namespace ThPacket::StudyGroup {
struct MyStudyGroupInfoAck;
struct JoinWaitStudyGroupInfoAck;
struct StudyGroupGuestBookListAck;
struct StudyGroupNewsItem;
} // namespace ThPacket::StudyGroup

using MyStudyGroupInfoPtr = std::shared_ptr<ThPacket::StudyGroup::MyStudyGroupInfoAck>;

/// The main tab of the learner's group: its name, leader, members, mark, medals and contributions, its notice and
/// introduction, which the leader edits and members read, and the leader's way into the management popup.
class MyStudyGroupMain : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the study group popup makes it")
    Q_PROPERTY(Portrait* portrait READ portrait CONSTANT)
    Q_PROPERTY(QString groupName MEMBER m_groupName NOTIFY changed)
    Q_PROPERTY(QString leaderName MEMBER m_leaderName NOTIFY changed)
    Q_PROPERTY(QString memberCount MEMBER m_memberCount NOTIFY changed)
    Q_PROPERTY(bool isLeader MEMBER m_isLeader NOTIFY changed)
    Q_PROPERTY(GroupRecord record MEMBER m_record NOTIFY changed)
    Q_PROPERTY(QString notice MEMBER m_notice NOTIFY changed)
    Q_PROPERTY(QString introduction MEMBER m_introduction NOTIFY changed)
public:
    static constexpr int MessageLimit = 400;

    explicit MyStudyGroupMain(PopupBaseImpl* screen);

    void Init(const MyStudyGroupInfoPtr& info);
    void SetNotice(const QString& text);
    void SetIntroduction(const QString& text);
    void SetMemberCount(const QString& text);
    /// Shows the group's mark from the record.
    void SetPortrait(const MyStudyGroupInfoPtr& info);

    Q_INVOKABLE void OnSubmitNotice(const QString& text);
    Q_INVOKABLE void OnSubmitIntroduction(const QString& text);
    Q_INVOKABLE void OnClickManage();
    Q_INVOKABLE void OnClickLeave();

    Portrait* portrait() { return &m_portrait; }

    /// Asks, then leaves the group and closes every popup; a refusal says why and leaves them open.
    static void Leave();

signals:
    void changed();

private:
    /// Whether the tab offers the leader's editors, and the group's board the leader's rights.
    void setLeader(bool isLeader);
    using MessageSender = void (*)(const QString&, const Callback<>&, const Callback<>&);
    void sendMessage(const QString& text, QString MyStudyGroupMain::* shown, QString MyStudyGroupMain::* held,
                     MessageSender send);

    Portrait m_portrait{this};
    QString m_groupName;
    QString m_leaderName;
    QString m_memberCount;
    bool m_isLeader = false;
    GroupRecord m_record;
    QString m_notice;
    QString m_introduction;
    QString m_noticeHeld;       ///< The notice as the server last took it.
    QString m_introductionHeld; ///< The introduction as the server last took it.
};

/// The members tab: the group's members by their contribution. The learner's own row is where a member leaves.
class MyStudyGroupMember : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the study group popup makes it")
    Q_PROPERTY(UserList* list READ list CONSTANT)
    Q_PROPERTY(bool loading MEMBER m_isLoading NOTIFY changed)
public:
    explicit MyStudyGroupMember(QObject* parent) : QObject(parent) {}

    /// Asks for the members again.
    void Init();
    UserList* list() { return &m_list; }

signals:
    void changed();

private:
    UserList m_list{this};
    bool m_isLoading = false;
    LatestAnswer m_answers; ///< Only the answer to the last request counts.
};

/// The board tab: the group's guestbook, a page at a time, and a box to write in it.
class MyStudyGroupBoard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the study group popup makes it")
    Q_PROPERTY(PostList* posts READ posts CONSTANT)
    Q_PROPERTY(bool loading MEMBER m_isLoading NOTIFY changed)
public:
    static constexpr int PostLimit = 400;

    explicit MyStudyGroupBoard(QObject* parent) : QObject(parent) {}

    bool IsLeader = false;

    /// Loads the first page, unless it has been loaded.
    void Init();
    void RefreshData();
    /// Drops what was loaded, so that the next Init loads the first page anew.
    void Forget();

    Q_INVOKABLE void OnScrolledToEnd();
    Q_INVOKABLE void OnSubmitWrite(const QString& text);

    PostList* posts() { return &m_posts; }

signals:
    void changed();
    /// The server has taken the post: the box empties.
    void posted();

private:
    void RequestData();
    void LoadData(const std::shared_ptr<ThPacket::StudyGroup::StudyGroupGuestBookListAck>& ack);

    PostList m_posts{PostKind::StudyGroup, PostLimit, this};
    PagedRows m_rows;
    ShownIds<QByteArray> m_shownIds; ///< A post written above those shown pushes one of them into the next page.
    LatestAnswer m_answers;
    bool m_isLoading = false;
    bool m_isInit = false;
};

/// The news tab: what happened in the group, ten items a page, newest first.
class MyStudyGroupNews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the study group popup makes it")
    Q_PROPERTY(UserList* list READ list CONSTANT)
    Q_PROPERTY(bool showsNotice MEMBER m_showsNotice NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER m_isLoading NOTIFY changed)
public:
    static constexpr int NewsCountInPage = 10;

    explicit MyStudyGroupNews(QObject* parent) : QObject(parent) {}

    /// Starts again from page 1.
    void Init();
    void InitNewsPaket(int page);
    void RecvStudyGroupNews(const QList<std::shared_ptr<ThPacket::StudyGroup::StudyGroupNewsItem>>& items);
    Q_INVOKABLE void OnScrolledToEnd();

    UserList* list() { return &m_list; }
    int page() const { return m_Page; }

signals:
    void changed();

private:
    UserList m_list{this};
    int m_Page = 1;
    bool m_IsLastPage = false;
    bool m_showsNotice = false;
    bool m_isLoading = false;
    LatestAnswer m_answers;
};

/// The group tab of home. A learner in a group sees it in four tabs; one without sees groups to join, ways to find or
/// found one, and either what groups are or the group that their request waits on.
class Popup_UGUI_Group : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_Group> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool joined MEMBER m_joined NOTIFY changed)
    Q_PROPERTY(TabType tab MEMBER m_tab NOTIFY changed)
    Q_PROPERTY(bool showsPending MEMBER m_showsPending NOTIFY changed)
    Q_PROPERTY(QString pendingGroupName MEMBER m_pendingGroupName NOTIFY changed)
    Q_PROPERTY(Portrait* pendingGroupPortrait READ pendingGroupPortrait CONSTANT)
    Q_PROPERTY(GroupList* recommended READ recommended CONSTANT)
    Q_PROPERTY(MyStudyGroupMain* main READ main CONSTANT)
    Q_PROPERTY(MyStudyGroupMember* members READ members CONSTANT)
    Q_PROPERTY(MyStudyGroupBoard* board READ board CONSTANT)
    Q_PROPERTY(MyStudyGroupNews* news READ news CONSTANT)
public:
    enum class TabType { Main, Members, Board, News };
    Q_ENUM(TabType)

    /// Made ahead, it stands on the page of the group state that the learner had last.
    Popup_UGUI_Group();

    /// Asks the server for the learner's state, then opens the popup on what it says. `dropped` runs when the answer
    /// comes only after the learner has gone on, and opens nowhere.
    static void Create(const Callback<>& dropped = {});
    /// Fills the open popup anew from the learner's state, as the server answered one of its tabs for a group that
    /// the learner is no longer in, or no longer leads.
    static void ShowAnew();
    /// As ShowAnew(), with the learner's state just asked for and held in their flags: it is not asked again.
    static void ShowAnewAsKnown();
    /// The server refused what the learner did as the group's leader, as they handed it on from another device: they
    /// hear so, and the open popup shows the group as the member that they are now, as the server holds it.
    static void LeadLost();

    void Init(bool joinedStudyGroup,
              const std::shared_ptr<ThPacket::StudyGroup::JoinWaitStudyGroupInfoAck>& pendingInfo);

    Q_INVOKABLE void OnToggleMain(bool value);
    Q_INVOKABLE void OnToggleMembers(bool value);
    Q_INVOKABLE void OnToggleBoard(bool value);
    Q_INVOKABLE void OnToggleNews(bool value);
    Q_INVOKABLE void OnClickSearch();
    Q_INVOKABLE void OnClickCreate();
    Q_INVOKABLE void OnClickRanking();
    Q_INVOKABLE void OnClickCancel();

    /// Opens the ranking or the management over the popup once the server has answered. Another ask while one is on
    /// its way, by a quick second tap or by the other button, does nothing: it would fill that popup again or open
    /// the other over it.
    void AskOver(void (*create)(const PopupBaseImpl* from, const Callback<>& settled));

    /// Writes the member count anew, here and in the management popup.
    void RefreshCount();
    /// For the leader's admission or expulsion, sent now: the count shown goes by the tap at once, and any count asked
    /// for before it is stale. The callback runs once the server has answered the tap, taken or refused; once all are
    /// answered, the count is asked for as the server holds it, since one of a request withdrawn meanwhile, or into a
    /// group that filled up on another device, changed nothing.
    Callback<> CountTapped(bool admission);
    /// Shows the group's mark anew, after its photo version changed.
    void RefreshPortrait();

    MyStudyGroupInfoPtr MyStudyGroupInfo;

    Portrait* pendingGroupPortrait() { return &m_pendingPortrait; }
    GroupList* recommended() { return &m_recommended; }
    MyStudyGroupMain* main() { return &m_main; }
    MyStudyGroupMember* members() { return &m_members; }
    MyStudyGroupBoard* board() { return &m_board; }
    MyStudyGroupNews* news() { return &m_news; }

    /// The member count as shown: "members/capacity".
    static QString countText(const MyStudyGroupInfoPtr& info);

signals:
    void changed();

private:
    void InitInstance() override;
    void OnDestroy() override;
    void countAsHeld();

    bool m_joined = false;
    bool m_askingOver = false;
    /// Counts the times it was shown: an ask made before the last one no longer holds the buttons.
    int m_asks = 0;
    /// The leader's admissions and expulsions so far, and those that the server has not answered yet: a count is
    /// shown only while none waits, and only if no tap came after it was asked for.
    int m_countTaps = 0;
    int m_countUnanswered = 0;
    /// Whether an admission went since the count was last shown, which a group that filled up elsewhere refused.
    bool m_countAdmitted = false;
    TabType m_tab = TabType::Main;
    bool m_showsPending = false;
    QString m_pendingGroupName;
    Portrait m_pendingPortrait{this};
    GroupList m_recommended{this};
    MyStudyGroupMain m_main{this};
    MyStudyGroupMember m_members{this};
    MyStudyGroupBoard m_board{this};
    MyStudyGroupNews m_news{this};
};
