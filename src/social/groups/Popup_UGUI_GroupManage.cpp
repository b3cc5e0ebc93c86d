#include "social/groups/Popup_UGUI_GroupManage.h"

#include "content/DownloadCachedPath.h"
#include "content/DownloadRawTexture.h"
#include "content/FileCache.h"
#include "core/Format.h"
#include "core/Markup.h"
#include "core/ObjectIdUtil.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "operations/StudyGroup.h"
#include "profile/PhotoRegisterController.h"
#include "profile/rename/Popup_UGUI_ChangeName.h"
#include "protocol/StudyGroup.h"
#include "social/groups/GroupUserCells.h"
#include "social/groups/Popup_UGUI_Group.h"
#include "tables/CommonConfigTable.h"
#include "tables/ItemTable.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"

#include <QBuffer>

namespace {

using namespace Packet::StudyGroup;

MyStudyGroupInfoPtr groupRecord() {
    const Popup_UGUI_Group* popup = Popup_UGUI_Group::Instance();
    return popup ? popup->MyStudyGroupInfo : nullptr;
}

/// The member extension item of the item table.
int extensionItem() {
    const auto items = ItemTable::GetItems(ItemCategory::Etc, ItemKind::ExpandGroupMember);
    return items.isEmpty() ? 0 : items.first()->Index;
}

Popup_UGUI_MessageBox* ask(const QString& message, const QString& description = {}) {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(message, description, Popup_UGUI_MessageBox::Type::Choice);
    return box;
}

/// For what the leader does here, who may have handed the group on from another device meanwhile: that refusal says so,
/// and the group shows again as the server holds it, without the console. It may come once the console has closed.
/// `answered` runs first, for a tap that waits for its answer.
Callback<> leadLost(const Callback<>& answered = {}) {
    return Callback<>::permanent([answered] {
        answered();
        Popup_UGUI_Group::LeadLost();
    });
}

/// An admission or expulsion: the count goes by the tap at once, and by what the server kept once it has answered.
/// A refusal still answers it.
Callback<> countTapped(bool admission) {
    Popup_UGUI_Group* popup = Popup_UGUI_Group::Instance();
    return popup ? popup->CountTapped(admission) : Callback<>();
}

QString nicknameOf(const MemberItemPtr& member) {
    return member ? QString(member->nickname) : QString();
}

/// The popups close at the hand-on. The server keeps the leader of a group handed on to a member who has left it
/// meanwhile: they hear so, and the group shows again with them at its head.
Callback<> handedOn(const QString& nickname) {
    return Callback<>::permanent([nickname, leader = MyAccount::UserGUID()] {
        MyStudyGroupInfoReq(Callback<MyStudyGroupInfoPtr>::permanent([nickname,
                                                                      leader](const MyStudyGroupInfoPtr& mine) {
            if (!mine || !mine->leader.isSet() || !*mine->leader || MyAccount::UserGUID() != leader)
                return;
            Popup_ToastMessage::show(format(StringTable::GetString("studygroup_news_expel"), escapeMarkup(nickname)));
            Popup_UGUI_Group::ShowAnew();
        }));
    });
}

} // namespace

/// A learner who has handed the group over on another device is answered as one who leads none: the group's popup
/// shows them as the member that they are now. No busy sign holds `from` while it asks: once the learner has gone on
/// from it, the answers open nothing.
void Popup_UGUI_GroupManage::Create(const PopupBaseImpl* from, const Callback<>& settled) {
    StudyGroupAdminInfoReq(Callback<InfoPtr>::permanent([asked = AskedFrom(from), settled](const InfoPtr& info) {
        if (!info || asked.isLeft() || !info->reviewOption.isSet()) {
            settled();
            if (info && !asked.isLeft())
                Popup_UGUI_Group::ShowAnew();
            return;
        }
        StudyGroupJoinMemberReq(Callback<RequestsPtr>::permanent([info, asked, settled](const RequestsPtr& requests) {
            if (!requests || asked.isLeft()) {
                settled();
                return;
            }
            StudyGroupAdminMemberReq(
                Callback<MembersPtr>::permanent([info, requests, asked, settled](const MembersPtr& members) {
                    settled();
                    if (!members || asked.isLeft())
                        return;
                    if (!members->memberItems.isSet())
                        Popup_UGUI_Group::ShowAnew();
                    else
                        PopupCreator::CreatePopup<Popup_UGUI_GroupManage>()->Init(TabType::Members, info, requests,
                                                                                  members);
                }));
        }));
    }));
}

void Popup_UGUI_GroupManage::InitInstance() {
    top()->Init(true, false, true);
    PhotoRegisterController::Instance().onSavePhoto = {this, &Popup_UGUI_GroupManage::SavePhoto};
}

int Popup_UGUI_GroupManage::remainContribution(int totalContribution, int extensionNeedPoint) {
    if (extensionNeedPoint <= 0)
        return 0;
    return extensionNeedPoint - totalContribution % extensionNeedPoint;
}

bool Popup_UGUI_GroupManage::review() const {
    return m_Info && m_Info->reviewOption;
}

/// The rows are built before the list shows them, requests first.
void Popup_UGUI_GroupManage::Init(TabType type, const InfoPtr& info, const RequestsPtr& info1,
                                  const MembersPtr& info2) {
    if (info) {
        m_Info = info;
        m_reviewHeld = *info->reviewOption;
    }
    m_tab = type;
    showPortrait();
    const auto& rules = CommonConfigTable::StudyGroup();
    const int remaining = m_Info ? *m_Info->inAppMemberExtensionReaminCount : 0;
    m_showsExpansion = remaining > 0;
    m_IsExistItem = MyAccount::ItemUtil::IsExistItem(ItemCategory::Etc, ItemKind::ExpandGroupMember);
    m_expansionInfo = format(StringTable::GetString("expansion_group"), rules.InAppAddMemberCount, remaining);
    const MyStudyGroupInfoPtr group = groupRecord();
    m_memberCount = Popup_UGUI_Group::countText(group);
    m_RemainContribution = remainContribution(m_Info ? *m_Info->totalContribution : 0, rules.ExtensionNeedPoint);
    m_infoText = group && group->totalMemberCount < rules.PointMemberCountMax
                     ? format(StringTable::GetString(1156), m_RemainContribution, rules.PointAddMemberCount,
                              rules.PointMemberCountMax)
                     : QString();
    if (info1) {
        m_list.clear();
        for (const MemberItemPtr& member : *info1->memberItems)
            addRequest(member);
    }
    if (info2)
        for (const auto& item : *info2->memberItems)
            addMember(*item);
    emit changed();
}

void Popup_UGUI_GroupManage::addRequest(const MemberItemPtr& member) {
    UserListItem& cell = m_list.add();
    GroupUserCells::InitStudyGroupManageRequestJoin(cell, member);
    const QByteArray guid = member ? *member->userGUID : QByteArray();
    cell.onYes = {this, [this, &cell, guid] {
                      // The server keeps the request of a full group, so the row stays and the count holds.
                      const MyStudyGroupInfoPtr group = groupRecord();
                      if (group && *group->memberCount >= *group->totalMemberCount) {
                          Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString("noti_24044"), {},
                                                                Popup_UGUI_MessageBox::Type::Confirm);
                          return;
                      }
                      const Callback<> answered = countTapped(true);
                      StudyGroupIntromissionNtf(true, guid, leadLost(answered), answered);
                      m_list.remove(&cell);
                      changeMemberCount(+1);
                  }};
    cell.onNo = {this, [this, &cell, guid] {
                     StudyGroupIntromissionNtf(false, guid, leadLost());
                     ++m_taps;
                     m_list.remove(&cell);
                 }};
}

void Popup_UGUI_GroupManage::addMember(const StudyGroupMemberItem& item) {
    UserListItem& cell = m_list.add();
    GroupUserCells::InitStudyGroupManageMembers(cell, item);
    const MemberItemPtr member = item.memberItem.ptr();
    const QByteArray guid = member ? *member->userGUID : QByteArray();
    cell.onBan = {
        this, [this, &cell, member, guid] {
            ask(format(StringTable::GetString("noti_23037"), escapeMarkup(nicknameOf(member))))->OnYesCallBack = {
                this, [this, &cell, guid] {
                    const Callback<> answered = countTapped(false);
                    StudyGroupExpelNtf(guid, leadLost(answered), answered);
                    m_list.remove(&cell);
                    changeMemberCount(-1);
                }};
        }};
    cell.onDelegate = {this, [this, member, guid] {
                           ask(format(StringTable::GetString("noti_23038"), escapeMarkup(nicknameOf(member))),
                               StringTable::GetString("studygroup_delegate_notice"))
                               ->OnYesCallBack = {this, [guid, member] {
                                                      StudyGroupLeaderDelegateNtf(guid, leadLost(),
                                                                                  handedOn(nicknameOf(member)));
                                                      PopupBaseManager::ClearAll();
                                                  }};
                       }};
}

void Popup_UGUI_GroupManage::changeMemberCount(int by) {
    ++m_taps;
    auto* popup = Popup_UGUI_Group::Instance();
    if (!popup || !popup->MyStudyGroupInfo)
        return;
    popup->MyStudyGroupInfo->memberCount = std::max(0, *popup->MyStudyGroupInfo->memberCount + by);
    popup->RefreshCount();
}

/// The rows anew as the server holds them. A tap meanwhile makes the answer stale: the server may not have it yet.
void Popup_UGUI_GroupManage::ReloadList() {
    StudyGroupJoinMemberReq({this, [this, tap = m_taps](const RequestsPtr& requests) {
                                 if (!requests || tap != m_taps)
                                     return;
                                 StudyGroupAdminMemberReq({this, [this, tap, requests](const MembersPtr& members) {
                                                               if (members && members->memberItems.isSet() &&
                                                                   tap == m_taps)
                                                                   Init(m_tab, nullptr, requests, members);
                                                           }});
                             }});
}

void Popup_UGUI_GroupManage::SetMemberCount(const QString& text) {
    m_memberCount = text;
    emit changed();
}

void Popup_UGUI_GroupManage::showPortrait() {
    const MyStudyGroupInfoPtr group = groupRecord();
    if (!group)
        return;
    m_portrait.SetGroupPortrait(
        std::make_shared<BaseStudyGroupInfo>(BaseStudyGroupInfo{.groupGUID = group->groupGUID,
                                                                .groupName = group->groupName,
                                                                .leaderName = group->leaderName,
                                                                .photoVersion = group->photoVersion,
                                                                .memberCount = group->memberCount}));
    m_portrait.SetCanClick(false);
}

void Popup_UGUI_GroupManage::OnToggleMembers(bool value) {
    if (value)
        Init(TabType::Members, nullptr, nullptr, nullptr);
}

void Popup_UGUI_GroupManage::OnToggleSettings(bool value) {
    if (value)
        Init(TabType::Settings, nullptr, nullptr, nullptr);
}

/// Kept here too, so that the toggle shows what the server now holds when the tab comes back. A leader who has handed
/// the group on elsewhere is refused, and the toggle goes back to what the server kept.
void Popup_UGUI_GroupManage::OnTogglePending(bool value) {
    if (m_Info)
        m_Info->reviewOption = value;
    const auto taken = [this, value] { m_reviewHeld = value; };
    const auto refused = [this] {
        Popup_ToastMessage::showString("studygroup_not_leader");
        if (m_Info)
            m_Info->reviewOption = m_reviewHeld;
        emit changed();
    };
    StudyGroupChangeReviewOptionNtf(value, {this, taken}, {this, refused});
    emit changed();
}

void Popup_UGUI_GroupManage::OnClickPhoto() {
    PhotoRegisterController::Instance().onSavePhoto = {this, &Popup_UGUI_GroupManage::SavePhoto};
    PhotoRegisterController::Instance().SetPictureAlbum();
}

/// Shows the group's mark anew, wherever it is open, as the cache and the record hold it.
void Popup_UGUI_GroupManage::showKeptMark() {
    if (auto* manage = Instance())
        manage->showPortrait();
    if (auto* popup = Popup_UGUI_Group::Instance())
        popup->RefreshPortrait();
}

/// The learner handed the group on, on another device, before the server had their mark: the group keeps the mark that
/// it had, and they hear why.
void Popup_UGUI_GroupManage::markRefused() {
    Popup_ToastMessage::showString("studygroup_not_leader");
    showKeptMark();
}

/// The mark shows here and on the group's main tab at once, but goes into the cache, and the group's version rises,
/// only once the server has taken it: one refused, as from a leader who is one no more, would else hide the next real
/// mark of that version. The server raises the version once for each mark that it takes, and so does the record.
void Popup_UGUI_GroupManage::SavePhoto(const QImage& texture) {
    const MyStudyGroupInfoPtr group = groupRecord();
    QBuffer png;
    if (!group || !texture.save(&png, "PNG"))
        return;
    const QString cachePath = DownloadCachedPath::GroupPhotoCachedName(ObjectIdUtil::ToString(group->groupGUID));
    // Only the last mark sent goes into the cache and shows anew from it: an earlier one answered after it would else
    // take its place, and where the answers cross, the version that the record has reached may be another mark's.
    static int marksSent = 0;
    const int sent = ++marksSent;
    // The record and the cache are the group's whoever is signed in by the time the server takes it, so nothing
    // need own this; the screens that are still open show it from the cache.
    StudyGroupMarkUploadNtf(png.data(), Callback<>::permanent([group, bytes = png.data(), cachePath, sent] {
                                group->photoVersion = *group->photoVersion + 1;
                                if (sent != marksSent)
                                    return;
                                UtilDownload::SaveCacheDownloadAsset(bytes, cachePath, *group->photoVersion);
                                showKeptMark();
                            }),
                            Callback<>::permanent(&markRefused));
    m_portrait.ShowPicture(texture);
    if (auto* popup = Popup_UGUI_Group::Instance())
        popup->main()->portrait()->ShowPicture(texture);
    emit changed();
}

void Popup_UGUI_GroupManage::OnClickChangeGroupName() {
    PopupCreator::CreatePopup<Popup_UGUI_ChangeName>()->Init(Popup_UGUI_ChangeName::Type::StudyGroup, leadLost());
}

void Popup_UGUI_GroupManage::OnClickExtensionMemberCount() {
    if (!m_Info || m_Info->inAppMemberExtensionReaminCount < 1) {
        Popup_ToastMessage::show(StringTable::GetString("extension_studygroup_already_maxcount"));
        return;
    }
    auto* box = ask(StringTable::GetString("extension_studygroup_confirm_1"));
    box->SetButton(Popup_UGUI_MessageBox::Type::Choice, StringTable::GetString(241), StringTable::GetString(1067));
    box->OnYesCallBack = {this, [this] {
                              if (m_IsExistItem)
                                  RequestExtensionMember();
                              else
                                  Popup_ToastMessage::show(StringTable::GetString("extension_studygroup_no_item"));
                          }};
}

void Popup_UGUI_GroupManage::RequestExtensionMember() {
    const int item = extensionItem();
    const bool spent = MyAccount::ItemUtil::UseItem(item);
    // Refused, the item was not spent: the one taken here comes back, and none that was never taken.
    ExpandGroupMemberNtf(Callback<>::permanent([item, spent] {
        if (spent)
            MyAccount::ItemUtil::AddItem(item, 1);
        Popup_UGUI_Group::LeadLost();
    }));
    PopupBaseManager::ClearAll();
}

void Popup_UGUI_GroupManage::OnClickDeleteGroup() {
    ask(StringTable::GetString("noti_23039"))->OnYesCallBack = {this, &Popup_UGUI_GroupManage::PaketStudyGroupDelete};
}

void Popup_UGUI_GroupManage::PaketStudyGroupDelete() {
    StudyGroupDeleteReq({this, &Popup_UGUI_GroupManage::answerDelete}, leadLost());
}

/// The learner is in no group once it is gone.
void Popup_UGUI_GroupManage::answerDelete(const std::shared_ptr<Msg::StudyGroupDeleteAck>& ack) {
    if (!ack)
        return;
    if (ack->result == ThPacket::PacketResult::StudyGroupDelete::Success) {
        MyAccount::SetUserInfoExFlag(UserInfoExFlag::StudyGroupJoined, false);
        MyAccount::SetStudyGroupName({});
        PopupBaseManager::ClearAll();
        return;
    }
    Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString("noti_21063"), StringTable::GetString("noti_31063"),
                                          Popup_UGUI_MessageBox::Type::Confirm);
}
