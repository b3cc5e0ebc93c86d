#pragma once

#include "profile/Portrait.h"
#include "social/friends/UserListItem.h"
#include "ui/popup/PopupBase.h"

#include <QImage>

namespace ThPacket::StudyGroup {
struct StudyGroupAdminInfoAck;
struct StudyGroupJoinMemberAck;
struct StudyGroupAdminMemberAck;
struct StudyGroupDeleteAck;
} // namespace ThPacket::StudyGroup

/// The leader's console: the requests that wait and the members, each with what the leader can do about them; and the
/// group's size, mark, name, member extension, review of requests and deletion.
class Popup_UGUI_GroupManage : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_GroupManage> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TabType tab MEMBER m_tab NOTIFY changed)
    Q_PROPERTY(UserList* list READ list CONSTANT)
    Q_PROPERTY(Portrait* portrait READ portrait CONSTANT)
    Q_PROPERTY(QString memberCount MEMBER m_memberCount NOTIFY changed)
    Q_PROPERTY(QString info MEMBER m_infoText NOTIFY changed)
    Q_PROPERTY(QString expansionInfo MEMBER m_expansionInfo NOTIFY changed)
    Q_PROPERTY(bool showsExpansion MEMBER m_showsExpansion NOTIFY changed)
    Q_PROPERTY(bool review READ review NOTIFY changed)
public:
    enum class TabType { Members, Settings };
    Q_ENUM(TabType)

    using InfoPtr = std::shared_ptr<ThPacket::StudyGroup::StudyGroupAdminInfoAck>;
    using RequestsPtr = std::shared_ptr<ThPacket::StudyGroup::StudyGroupJoinMemberAck>;
    using MembersPtr = std::shared_ptr<ThPacket::StudyGroup::StudyGroupAdminMemberAck>;

    /// Asks for the group's settings, its requests and its members, then opens the popup. `settled` runs as the ask
    /// ends, whether it opens the popup or not.
    static void Create(const PopupBaseImpl* from, const Callback<>& settled = {});

    void Init(TabType type, const InfoPtr& info, const RequestsPtr& info1, const MembersPtr& info2);

    Q_INVOKABLE void OnToggleMembers(bool value);
    Q_INVOKABLE void OnToggleSettings(bool value);
    Q_INVOKABLE void OnTogglePending(bool value);
    Q_INVOKABLE void OnClickPhoto();
    Q_INVOKABLE void OnClickChangeGroupName();
    Q_INVOKABLE void OnClickExtensionMemberCount();
    Q_INVOKABLE void OnClickDeleteGroup();

    void SavePhoto(const QImage& texture);
    void RequestExtensionMember();
    void PaketStudyGroupDelete();
    void SetMemberCount(const QString& text);
    void ReloadList();

    /// Contribution still missing for the next step of capacity: a whole step at an exact multiple.
    static int remainContribution(int totalContribution, int extensionNeedPoint);

    UserList* list() { return &m_list; }
    Portrait* portrait() { return &m_portrait; }
    bool review() const;

signals:
    void changed();

private:
    void InitInstance() override;
    void addRequest(const MemberItemPtr& member);
    void addMember(const StudyGroupMemberItem& item);
    void changeMemberCount(int by);
    void showPortrait();
    static void showKeptMark();
    static void markRefused();
    void answerDelete(const std::shared_ptr<ThPacket::StudyGroup::StudyGroupDeleteAck>& ack);

    TabType m_tab = TabType::Members;
    /// The leader's answers to requests and expulsions so far.
    int m_taps = 0;
    InfoPtr m_Info;
    bool m_reviewHeld = false; ///< Whether the group reviews requests, as the server last took it.
    UserList m_list{this};
    Portrait m_portrait{this};
    bool m_IsExistItem = false;
    int m_RemainContribution = 0;
    QString m_memberCount;
    QString m_infoText;
    QString m_expansionInfo;
    bool m_showsExpansion = false;
};
