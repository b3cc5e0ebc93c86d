#include "social/groups/Popup_UGUI_GroupInfo.h"

#include "core/Format.h"
#include "core/LatestAnswer.h"
#include "model/MyAccount.h"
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

} // namespace

/// A group deleted since it was listed comes without its record, and takes no requests. The record comes with no busy
/// sign, so the learner may have gone on to another screen before it: it then opens nothing there.
void Popup_UGUI_GroupInfo::Create(const QByteArray& groupGUID) {
    static LatestAnswer latest; // a group asked about before, answered late, would show in place of this one
    OtherStudyGroupInfoReq(groupGUID,
                           Callback<InfoPtr>::permanent(latest.latest([asked = AskedFrom()](const InfoPtr& info) {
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
    m_portrait.CanClick = false;
    SetActiveApplyButton(group.memberCount < info->memberCountMax &&
                         !MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoined) &&
                         !MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoinWait));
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
    if (!m_Info || !m_canJoin || m_isJoining)
        return;
    m_isJoining = true;
    StudyGroupJoinReq(m_Info->baseGroupInfo->groupGUID, {this, &Popup_UGUI_GroupInfo::answerJoin});
}

/// The study group popup underneath, if it is open, turns to the request that waits or to the group joined.
void Popup_UGUI_GroupInfo::answerJoin(const std::shared_ptr<Msg::StudyGroupJoinAck>& ack) {
    m_isJoining = false;
    if (!ack)
        return;
    switch (*ack->result) {
    case Result::Success:
        MyAccount::SetUserInfoExFlag(UserInfoExFlag::StudyGroupJoinWait, true);
        SetActiveApplyButton(false);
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
        MyAccount::SetStudyGroupName(m_Info->baseGroupInfo->groupName);
        SetActiveApplyButton(false);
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
    case Result::JoinRefuse: Popup_ToastMessage::show(StringTable::GetString("noti_24045")); break;
    case Result::AlreadyJoinWait:
    case Result::NotEnoughLevel: break;
    }
}

void Popup_UGUI_GroupMembers::Create(const QList<MemberItemPtr>& info) {
    PopupCreator::CreatePopup<Popup_UGUI_GroupMembers>()->Init(info);
}

void Popup_UGUI_GroupMembers::Init(const QList<MemberItemPtr>& info) {
    m_list.clear();
    for (const MemberItemPtr& member : info)
        m_list.add().InitMember(member);
}
