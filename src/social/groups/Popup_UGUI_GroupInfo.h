#pragma once

#include "profile/Portrait.h"
#include "social/friends/UserListItem.h"
#include "social/groups/GroupListItem.h"
#include "ui/popup/PopupBase.h"

namespace ThPacket::StudyGroup {
struct OtherStudyGroupInfoAck;
struct StudyGroupJoinAck;
} // namespace ThPacket::StudyGroup

/// Another group: its name, leader, members against its capacity, medals, contributions and introduction, the way to
/// its member list, and a request to join it.
class Popup_UGUI_GroupInfo : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_GroupInfo> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Portrait* portrait READ portrait CONSTANT)
    Q_PROPERTY(QString groupName MEMBER m_groupName NOTIFY changed)
    Q_PROPERTY(QString leaderName MEMBER m_leaderName NOTIFY changed)
    Q_PROPERTY(QString memberCount MEMBER m_memberCount NOTIFY changed)
    Q_PROPERTY(GroupRecord record MEMBER m_record NOTIFY changed)
    Q_PROPERTY(QString introduction MEMBER m_introduction NOTIFY changed)
    Q_PROPERTY(bool canJoin MEMBER m_canJoin NOTIFY changed)
public:
    using InfoPtr = std::shared_ptr<ThPacket::StudyGroup::OtherStudyGroupInfoAck>;

    /// Asks the server about the group, and opens the popup with the answer, unless the learner has gone on from where
    /// they asked meanwhile; where `from` is named, also unless it has closed.
    static void Create(const QByteArray& groupGUID, const PopupBaseImpl* from = nullptr);

    void Init(const InfoPtr& info);
    void SetIntroduction(const QString& text);
    void SetActiveApplyButton(bool enable);

    Q_INVOKABLE void OnClickMembers();
    Q_INVOKABLE void OnClickJoin();

    Portrait* portrait() { return &m_portrait; }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }
    /// Heard also once the popup has closed: the request was the learner's, and the group screen beneath follows it.
    static void answerJoin(const QString& groupName,
                           const std::shared_ptr<ThPacket::StudyGroup::StudyGroupJoinAck>& ack);
    static void tellJoin(const QString& groupName, const ThPacket::StudyGroup::StudyGroupJoinAck& ack);
    static void tellRefusal();
    static void offerJoinAgain();
    void offerJoin();

    InfoPtr m_Info;
    Portrait m_portrait{this};
    QString m_groupName;
    QString m_leaderName;
    QString m_memberCount;
    GroupRecord m_record;
    QString m_introduction;
    bool m_canJoin = false;
};

/// The members of another group.
class Popup_UGUI_GroupMembers : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_GroupMembers> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserList* list READ list CONSTANT)
public:
    static void Create(const QList<MemberItemPtr>& info);
    void Init(const QList<MemberItemPtr>& info);

    UserList* list() { return &m_list; }

private:
    void InitInstance() override { top()->Init(true, false, true); }

    UserList m_list{this};
};
