#pragma once

#include "core/Singleton.h"
#include "model/AccountEvents.h"
#include "protocol/Common.h"
#include "social/friends/UserListItem.h"
#include "ui/popup/PopupBase.h"

namespace ThPacket::StudyMember {
struct StudyFriendInviteInfoAck;
struct StudyFriendManageInfoAck;
} // namespace ThPacket::StudyMember
namespace ThPacket::Room {
struct FriendRoomListAck;
}

/// Which courses' friend rooms the study tab shows. It lasts the whole run, for one learner: another learner who signs
/// in on the phone starts from none recorded.
class StudyFriendsSelection : public NonMonoSingletonBase<StudyFriendsSelection> {
public:
    /// Courses seen for the first time start as `selected`.
    void record(ContentsType course, bool selected);
    void set(ContentsType course, bool selected);
    QList<ContentsType> selected() const;
    QList<ContentsType> recorded() const;

private:
    QList<std::pair<ContentsType, bool>> m_courses;
    const OnAccountChange m_forgetting{[this] { m_courses.clear(); }};
};

/// The friends whom the learner can invite into new friend rooms of the current course, ticked a few at a time.
class BuildingFriendsInvitePage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the friend rooms popup makes it")
    Q_PROPERTY(UserList* list READ list CONSTANT)
    Q_PROPERTY(QString countText MEMBER m_countText NOTIFY changed)
    Q_PROPERTY(bool isLocked MEMBER m_IsLockState NOTIFY changed)
public:
    /// Ticks and rooms together never pass this.
    static constexpr int TickCeiling = 30;

    explicit BuildingFriendsInvitePage(QObject* parent) : QObject(parent) {}

    bool IsInit = false;
    /// Whether rooms made are told in a toast.
    bool ShowsToast = true;
    void Init(bool isLockState, const std::shared_ptr<ThPacket::Message>& initial);
    void LoadData(const std::shared_ptr<ThPacket::StudyMember::StudyFriendInviteInfoAck>& ack);
    void SetFriendCount(int count);
    void RefreshToggle();
    /// The manage tab has changed how many rooms there are: ticks count against the new number.
    void SetFriendRoomCount(int count);

    Q_INVOKABLE void OnClickOk();
    Q_INVOKABLE void OnClickLock();

    UserList* list() { return &m_list; }

signals:
    void changed();
    void done();

private:
    void tick(UserListItem* cell, bool isOn);
    QList<MemberItemPtr> ticked() const;

    UserList m_list{this};
    std::shared_ptr<ThPacket::StudyMember::StudyFriendInviteInfoAck> m_response;
    QString m_countText;
    bool m_IsLockState = false;
};

/// Who asked the learner for a friend room, whom the learner can give one, and the rooms there are, in the current
/// course. The cells' actions edit it and its count of rooms.
class BuildingFriendsManagePage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the friend rooms popup makes it")
    Q_PROPERTY(UserList* list READ list CONSTANT)
    Q_PROPERTY(QString countText MEMBER m_countText NOTIFY changed)
public:
    explicit BuildingFriendsManagePage(QObject* parent) : QObject(parent) {}

    bool IsInit = false;
    /// The learner's friend rooms in the current course, as the rows' actions have left them.
    int FriendsCount = 0;

    void Init(const std::shared_ptr<ThPacket::Message>& initial);
    void LoadData(const std::shared_ptr<ThPacket::StudyMember::StudyFriendManageInfoAck>& ack);
    void RefreshFriendCount();
    /// A friend has been asked to keep a room: they are no longer offered one.
    void RemoveAddable(const QByteArray& userGUID);
    /// A learner blocked elsewhere is offered no room and their request goes; the count stays.
    void RemoveBlocked(const QString& nickname);
    /// A friend no longer: they leave the learner's friends here. Whom the learner studies with keeps their room.
    void RemoveFriend(const QByteArray& userGUID);

    UserList* list() { return &m_list; }

signals:
    void changed();
    /// The shown count of rooms, for the invite tab.
    void friendCountChanged(int count);

private:
    UserList m_list{this};
    QString m_countText;
};

/// The friend rooms of the chosen courses in which it is the learner's turn: to enter, or to complete at once.
class BuildingFriendsStudyPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the friend rooms popup makes it")
    Q_PROPERTY(UserList* list READ list CONSTANT)
    Q_PROPERTY(QString courseName MEMBER m_courseName NOTIFY changed)
public:
    explicit BuildingFriendsStudyPage(QObject* parent) : QObject(parent) {}

    bool IsInit = false;
    void Init(const std::shared_ptr<ThPacket::Message>& initial, bool selectNew);
    void LoadData(const std::shared_ptr<ThPacket::Room::FriendRoomListAck>& ack, bool selectNew);
    void CompletedSelect();
    /// Opens the choice of courses, among those of the rooms.
    Q_INVOKABLE void OnClickSelectCourse();

    /// Completes one room's turn for gold keys, or all rooms shown.
    void directTurn(const RoomInfoPtr& room);
    int roomCount() const { return int(m_datas.size()); }

    UserList* list() { return &m_list; }

signals:
    void changed();
    void done();

private:
    void enter(const RoomInfoPtr& room);
    void completeOne(const RoomInfoPtr& room, int price);
    void completeAll(int price);
    void removeRoom(const RoomInfoPtr& room);
    void refill();

    UserList m_list{this};
    QList<RoomInfoPtr> m_OriginalDatas;
    QList<RoomInfoPtr> m_datas;
    QString m_courseName;
};

/// The friend rooms: inviting friends into new ones, and the ones where it is the learner's turn.
class Popup_UGUI_BuildingFriends : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_BuildingFriends> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TabType tab MEMBER m_CurrentIndex NOTIFY changed)
    Q_PROPERTY(bool showsTabs READ showsTabs NOTIFY changed)
    Q_PROPERTY(BuildingFriendsInvitePage* invitePage READ invitePage CONSTANT)
    Q_PROPERTY(BuildingFriendsManagePage* managePage READ managePage CONSTANT)
    Q_PROPERTY(BuildingFriendsStudyPage* studyPage READ studyPage CONSTANT)
public:
    enum class TabType { Invite, Manage, Study, None };
    Q_ENUM(TabType)

    /// Asks for the tab's data; an empty answer opens nothing, and says so in a toast unless `afterAnswer` opens
    /// something else. Opens once the server has answered for the tab. `afterAnswer` runs then, whether or not the
    /// popup opened.
    static void Create(TabType tab, bool isLockState, bool selectNewCourses = false,
                       const Callback<>& afterAnswer = {});
    void Init(TabType tab, bool isLockState, bool selectNewCourses);
    /// Shows a tab, building its page the first time.
    Q_INVOKABLE void OnClickTab(TabType tab);

    bool showsTabs() const { return m_CurrentIndex != TabType::Study; }
    BuildingFriendsInvitePage* invitePage() { return &m_invite; }
    BuildingFriendsManagePage* managePage() { return &m_manage; }
    BuildingFriendsStudyPage* studyPage() { return &m_study; }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }

    BuildingFriendsInvitePage m_invite{this};
    BuildingFriendsManagePage m_manage{this};
    BuildingFriendsStudyPage m_study{this};
    TabType m_CurrentIndex = TabType::None;
    std::shared_ptr<ThPacket::Message> m_initial; ///< For the opening tab's page only.
    TabType m_openingTab = TabType::None;
    bool m_IsLockState = false;
    bool m_selectNewCourses = false;
};
