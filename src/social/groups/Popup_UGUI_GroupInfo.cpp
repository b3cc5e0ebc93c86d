#include "social/groups/Popup_UGUI_GroupInfo.h"

#include "core/Format.h"
#include "core/LatestAnswer.h"
#include "model/MyAccount.h"
#include "net/NormalPacket.h"
#include "operations/StudyGroup.h"
#include "protocol/StudyGroup.h"
#include "social/groups/GroupListItem.h"
#include "social/groups/Popup_UGUI_Group.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupCreator.h"

namespace {

using namespace Packet::StudyGroup;
using Result = ThPacket::PacketResult::StudyGroupJoin;

/// A request to join that waits for its answer, with the sign-in it was sent in: a record opened again meanwhile, of
/// this group or another, offers no second one, which the server would refuse once the first has joined. One dropped
/// at a sign-out is never answered, and holds back no Join after it.
struct PendingJoin {
    QPointer<NormalPacket> packets;
    int session = 0;
};

PendingJoin& pendingJoin() {
    static PendingJoin pending;
    return pending;
}

bool isJoinOnItsWay() {
    const PendingJoin& pending = pendingJoin();
    return pending.packets && pending.session == pending.packets->session();
}

} // namespace

/// A group deleted since it was listed comes without its record, and takes no requests. The record comes with no busy
/// sign, so the learner may have gone on to another screen before it: it then opens nothing there.
void Popup_UGUI_GroupInfo::Create(const QByteArray& groupGUID, const PopupBaseImpl* from) {
    static LatestAnswer latest; // a group asked about before, answered late, would show in place of this one
    OtherStudyGroupInfoReq(groupGUID,
                           Callback<InfoPtr>::permanent(latest.latest([asked = AskedFrom(from)](const InfoPtr& info) {
                               if (!info || asked.isLeft())
                                   return;
                               if (!info->baseGroupInfo)
                                   Popup_ToastMessage::show(StringTable::GetString("noti_24045"));
                               else
                                   PopupCreator::CreatePopup<Popup_UGUI_GroupInfo>(info)->Init(info);
                           })));
}

/// Join is offered while the group has room and the learner is neither in a group nor waiting for one.
void Popup_UGUI_GroupInfo::Init(const InfoPtr& info) {
    if (!info || !info->baseGroupInfo)
        return;
    m_Info = info;
    const auto& group = *info->baseGroupInfo;
    m_groupName = group.groupName;
    m_leaderName = group.leaderName;
    m_memberCount = format("{0}/{1}", *group.memberCount, *info->memberCountMax);
    m_record = GroupRecord::of(*info);
    SetIntroduction(info->introduceMessage);
    m_portrait.SetGroupPortrait(info->baseGroupInfo.ptr());
    m_portrait.SetCanClick(false);
    offerJoin();
}

void Popup_UGUI_GroupInfo::offerJoin() {
    const auto& group = *m_Info->baseGroupInfo;
    SetActiveApplyButton(group.memberCount < m_Info->memberCountMax &&
                         !MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoined) &&
                         !MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoinWait) && !isJoinOnItsWay());
}

void Popup_UGUI_GroupInfo::SetIntroduction(const QString& text) {
    m_introduction = text;
    emit changed();
}

void Popup_UGUI_GroupInfo::SetActiveApplyButton(bool enable) {
    m_canJoin = enable;
    emit changed();
}

void Popup_UGUI_GroupInfo::OnClickMembers() {
    if (m_Info)
        Popup_UGUI_GroupMembers::Create(m_Info->memberItems);
}

void Popup_UGUI_GroupInfo::OnClickJoin() {
    if (!m_Info || !m_canJoin || isJoinOnItsWay() || !NormalPacket::Exists())
        return;
    NormalPacket& packets = NormalPacket::Instance();
    pendingJoin() = {.packets = &packets, .session = packets.session()};
    SetActiveApplyButton(false);
    StudyGroupJoinReq(m_Info->baseGroupInfo->groupGUID,
                      Answer<Msg::StudyGroupJoinAck>::permanent(
                          [name = m_Info->baseGroupInfo->groupName, learner = MyAccount::UserGUID()](const auto& ack) {
                              // Of no use to a learner signed in after it.
                              if (MyAccount::Util::IsStillSignedIn(learner))
                                  answerJoin(name, ack);
                          }));
}

/// The study group popup underneath, if it is open, turns to the request that waits or to the group joined. A refusal
/// holds Join back until the learner's state tells why.
void Popup_UGUI_GroupInfo::answerJoin(const QString& groupName, const std::shared_ptr<Msg::StudyGroupJoinAck>& ack) {
    if (ack && *ack->result == Result::JoinRefuse) {
        tellRefusal();
        return;
    }
    pendingJoin() = {};
    if (ack)
        tellJoin(groupName, *ack);
    offerJoinAgain();
}

void Popup_UGUI_GroupInfo::offerJoinAgain() {
    if (auto* popup = Instance(); popup && popup->m_Info)
        popup->offerJoin();
}

void Popup_UGUI_GroupInfo::tellJoin(const QString& groupName, const Msg::StudyGroupJoinAck& ack) {
    switch (*ack.result) {
    case Result::Success:
        MyAccount::SetUserInfoExFlag(UserInfoExFlag::StudyGroupJoinWait, true);
        if (Popup_UGUI_Group::Exists())
            JoinWaitStudyGroupInfoReq(
                Callback<std::shared_ptr<Msg::JoinWaitStudyGroupInfoAck>>::permanent([](const auto& wait) {
                    if (auto* popup = Popup_UGUI_Group::Instance())
                        popup->Init(false, wait);
                }));
        Popup_ToastMessage::show(StringTable::GetString("noti_24042"));
        break;
    case Result::SuccessAndJoind:
        MyAccount::SetUserInfoExFlag(UserInfoExFlag::StudyGroupJoined, true);
        MyAccount::SetStudyGroupName(groupName);
        if (Popup_UGUI_Group::Exists())
            MyStudyGroupInfoReq(Callback<std::shared_ptr<Msg::MyStudyGroupInfoAck>>::permanent([](const auto& mine) {
                if (auto* popup = Popup_UGUI_Group::Instance(); popup && mine) {
                    popup->InitialResource = mine;
                    popup->Init(true, nullptr);
                }
            }));
        Popup_ToastMessage::show(StringTable::GetString("studygroup_join_success"));
        break;
    case Result::MemberFull: Popup_ToastMessage::show(StringTable::GetString("noti_24044")); break;
    case Result::JoinRefuse:
        break; // told once the learner's state is known
    // Asked to join elsewhere, as on another phone: the group's screen shows the request that waits.
    case Result::AlreadyJoinWait:
        MyAccount::SetUserInfoExFlag(UserInfoExFlag::StudyGroupJoinWait, true);
        Popup_ToastMessage::show(StringTable::GetString(1158));
        if (Popup_UGUI_Group::Exists())
            Popup_UGUI_Group::ShowAnew();
        break;
    case Result::NotEnoughLevel: break;
    }
}

/// A group refuses one who is in a group already, as one joined on another phone: the learner's state on the server
/// tells that from a group that takes nobody now, and the group's screen then shows the group that they are in.
void Popup_UGUI_GroupInfo::tellRefusal() {
    StudyGroupJoinStateReq(Callback<std::shared_ptr<Msg::StudyGroupJoinStateAck>>::permanent(
        [learner = MyAccount::UserGUID()](const auto& state) {
            if (!MyAccount::Util::IsStillSignedIn(learner))
                return;
            pendingJoin() = {};
            MyAccount::SetUserInfoExFlag(*state->userInfoExFlag);
            const bool isInAGroup = MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoined);
            Popup_ToastMessage::show(isInAGroup ? StringTable::GetString(1159) : StringTable::GetString("noti_24045"));
            offerJoinAgain();
            if (isInAGroup && Popup_UGUI_Group::Exists())
                Popup_UGUI_Group::ShowAnewAsKnown();
        }));
}

void Popup_UGUI_GroupMembers::Create(const QList<MemberItemPtr>& info) {
    PopupCreator::CreatePopup<Popup_UGUI_GroupMembers>()->Init(info);
}

void Popup_UGUI_GroupMembers::Init(const QList<MemberItemPtr>& info) {
    m_list.clear();
    for (const MemberItemPtr& member : info)
        m_list.add().InitMember(member);
}
